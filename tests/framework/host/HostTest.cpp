/*
 * Checks how the host service passes engine callbacks, delays and routines on to plain functions,
 * and how scene waits, native proxies and the task worker behave over the frames that a test runs.
 * Events mostly append a letter to one shared string, so a single comparison covers what ran, how
 * often and in which order. Little happens by itself: the tests advance the engine explicitly and
 * check the string between those steps.
 */
#include "framework/host/ComponentWatcher.h"
#include "framework/host/HostObjectService.h"
#include "framework/host/NativeProxyUtility.h"
#include "framework/tasks/Worker.h"
#include "framework/threads/ThreadUtility.h"
#include "framework/waits/SceneWaits.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/framework/Matchers.h"

namespace Nembril {
namespace {

struct HostTest : FrameworkTest {
    HostTest() { BootWith(R"({"servicesFacade":{"initializeCoreAutomatically":true}})"); }

    static IHostObjectService& Host() { return *Core::HostService(); }
    std::function<void()> Note(char letter) {
        return [this, letter] { heard += letter; };
    }

    // Declared before listener and therefore destroyed after it, so the string outlives the object
    // that the subscriptions are tied to.
    std::string heard;
    Trackable listener;
};

Routine Frames(int count) {
    while (count-- > 0) co_await NextFrame();
}

// The wait is taken by value so that it lives in the coroutine's own frame; a reference to a
// temporary would dangle after the first suspension.
template <class SomeWait>
Routine Await(SomeWait wait) {
    co_await wait;
}

TEST_F(HostTest, TheHostForwardsTheEnginesCallbacksAndRunsWhatWorkersHandOver) {
    Host().Update().Subscribe(listener, Note('u'));
    Host().LateUpdate().Subscribe(listener, Note('l'));
    Host().ApplicationPause().Subscribe(listener, [this](bool paused) { heard += paused ? 'P' : 'p'; });
    Host().ApplicationQuit().Subscribe(listener, Note('q'));
    Host().Disable().Subscribe(listener, Note('d'));
    // Joining guarantees that the callback is queued before the frame runs, where it comes between
    // Update and LateUpdate.
    std::thread([this] { ThreadUtility::ExecuteOnMainThread(Note('w')); }).join();

    // The host has to outlive the scene change, or the letters after it would be missing.
    Scene::Load("Nothing");
    RunFrames();
    runtime->SetPaused(true);
    runtime.reset();
    EXPECT_EQ(heard, "uwlPqd");
}

TEST_F(HostTest, OnlyRealTimeDelaysRunWhileGameTimeStandsStill) {
    Time::SetScale(0);
    RunFrames();
    Host().InvokeAfter(Note('g'), 1);
    Host().InvokeAfter(Note('0'), 0);
    const auto real = Host().InvokeAfterRealtime(Note('r'), 1);
    Host().CancelInvokeAfter(Host().InvokeAfterRealtime(Note('x'), 0.5f));
    EXPECT_EQ(heard, "");
    RunFor(0.9);
    // A delay of 0 is due even while game time stands still, unlike the one of 1 second.
    EXPECT_EQ(heard, "0");
    RunFor(2);
    // By now 2.9 seconds have passed, so the real-time delay of 1 has run, the cancelled one has
    // not, and 'g' still waits for the scale to change.
    EXPECT_EQ(heard, "0r");
    Time::SetScale(1);
    RunFor(1.1);
    EXPECT_EQ(heard, "0rg");

    // This delay has already run, so cancelling it merely warns.
    Host().CancelInvokeAfter(real);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Could not find delegate. Impossible to cancel invokation."));
}

TEST_F(HostTest, OnlyARoutineThatRunsToItsEndIsCompleted) {
    Host().StartRoutine(Frames(2), Note('a'));
    Host().StopRoutine(Host().StartRoutine(Frames(2), Note('b')));
    Host().StartRoutine(Frames(9), Note('c'));
    RunFrames(3);
    Core::ShutDown(false);
    // After the shutdown a routine isn't started at all: even one without a single frame to wait
    // for never reports its completion.
    EXPECT_FALSE(Host().StartRoutine(Frames(0), Note('d')).IsRunning());
    RunFrames(20);
    EXPECT_EQ(heard, "a");
}

TEST_F(HostTest, SceneWaitsEndWithTheirOperation) {
    AddContent("Scene Next: {Marker: {}}");
    WaitForSceneLoad load("Next");
    float progress = 0;
    load.ProgressChangedTo.Subscribe(listener, [&](float now) { progress = now; });
    Host().StartRoutine(Await(std::move(load)), Note('l'));
    ASSERT_TRUE(RunUntil([&] { return heard == "l"; }));
    EXPECT_TRUE(Scene::FindByName("Marker") && progress == 1.f);

    // The scene that replaces the unloaded one has the same name, so only this reference, empty
    // once its object is gone, tells the two apart.
    const Ref<SceneObject> scene = Core::Scene();
    Host().StartRoutine(Await(WaitForSceneUnload("Core")), Note('u'));
    ASSERT_TRUE(RunUntil([&] { return heard == "lu"; }));
    EXPECT_FALSE(scene);
    EXPECT_EQ(Core::Scene().Name(), "Core");
}

TEST_F(HostTest, ThereIsOneNativeReceiverForEachClassAndName) {
    using namespace NativeProxyUtility;
    struct Other final : Component {};
    // The setup function has to run before the watcher is enabled, otherwise the listener
    // subscribed in it would miss the first event.
    const Ref<ComponentWatcher> proxy = GetOrAddNativeProxy<ComponentWatcher, Other>(
        "ads", [this](ComponentWatcher& watcher) { watcher.Enabled.Subscribe(listener, Note('e')); });
    EXPECT_EQ(heard, "e");
    EXPECT_EQ(proxy->Object().Path(), "NativeProxyParent/ads");
    EXPECT_TRUE(proxy->Object().Find<Other>());
    EXPECT_EQ(&GetOrAddNativeProxy<ComponentWatcher>("ads"), proxy.Get());
    // Other sits on the object as a companion only; the lookup goes by the class that the proxy
    // was created for.
    EXPECT_FALSE(GetNativeProxy<Other>("ads"));

    EXPECT_TRUE(RemoveNativeProxy<ComponentWatcher>("ads"));
    // No frame has run since the removal, yet the name must already lead to the new object.
    const SceneObject* successor = &GetOrAddNativeProxy<ComponentWatcher>("ads").Object();
    EXPECT_EQ(Scene::FindByName("ads"), successor);

    NativeProxyParent().Destroy();
    RunFrames();
    EXPECT_FALSE(RemoveNativeProxy<ComponentWatcher>("ads"));
    // The parent was destroyed above, so a new one has to be made for this proxy.
    EXPECT_TRUE(GetOrAddNativeProxy<Other>("ads").Object().Parent());
}

/// A capital undoes its small letter, and '!' is never valid.
struct Letter : Tasks::Task {
    Letter(char name, std::string& ran) : name(name), ran(ran) {}
    void Execute() override {
        Task::Execute();
        ran += name;
    }
    bool IsValidTask() const override { return name != '!'; }
    bool WouldCancel(const Task& task) const override {
        // Compares positions in the alphabet: 'B' against 'b' gives 1 == 1, 'B' against 'a' gives
        // 1 == 0.
        return name - 'A' == dynamic_cast<const Letter&>(task).name - 'a';
    }
    bool IsTheSameAs(const Task& task) const override { return name == dynamic_cast<const Letter&>(task).name; }

    char name;
    std::string& ran;
};

TEST_F(HostTest, AWorkerSkipsTasksThatWouldBeUndoneOrRepeated) {
    // In "abBAc" the inner pair cancels out, then the outer one, leaving c. "aba" ends where its
    // first a already leads, so one a is enough. "Aa" keeps both, as a capital undoes only what
    // came before it.
    for (const auto& [queued, expected] :
         {std::pair{"abc", "abc"}, {"aba", "a"}, {"abBAc", "c"}, {"Aa", "Aa"}, {"!a", "a"}}) {
        Tasks::Worker<Letter> worker;
        std::string ran;
        // Locked, the worker gathers the whole queue before it picks anything; otherwise the first
        // task could start before its counterpart arrived.
        worker.Lock();
        for (const char name : std::string_view(queued)) worker.RegisterTask(std::make_shared<Letter>(name, ran));
        RunFrames();
        EXPECT_EQ(ran, "");
        worker.Unlock();
        while (const auto task = worker.CurrentTask()) {
            RunFrames();
            ASSERT_EQ(worker.CurrentTask(), task) << "One at a time";
            // With nothing queued behind it, a repeat of the running task is refused.
            if (worker.Tasks().empty()) EXPECT_FALSE(worker.RegisterTask(std::make_shared<Letter>(task->name, ran)));
            // Only this ends the task; the frames above leave it current.
            task->Success();
            RunFrames();
        }
        EXPECT_EQ(ran, expected) << queued;
    }
}

}  // namespace

}  // namespace Nembril
