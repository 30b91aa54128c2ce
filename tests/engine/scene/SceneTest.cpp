/*
 * Checks the life of scene objects: the order of their callbacks, destruction, scene loads,
 * parenting and movement on the physics step. Probe components write their callbacks into one
 * journal, and a test compares the whole text, so that a callback too many, missing or out of
 * order shows. A test can also hang an action on a callback, to change the scene in the middle of
 * a frame.
 */
#include "engine/scene/Interpolated.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes each of its callbacks into a shared journal, and then does what a test has set for that callback.
class Probe : public Component {
public:
    static std::string TakeJournal() { return std::exchange(_journal, {}); }

    std::map<std::string, std::function<void()>> on;

private:
    // The entry is written before the action runs, so whatever the action sets off comes after it
    // in the journal.
    void Note(const std::string& callback) {
        _journal += fmt::format("{}{}.{}", _journal.empty() ? "" : " ", Object().Name(), callback);
        if (on.contains(callback)) on[callback]();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    static inline std::string _journal;
};

struct EarlyProbe : Probe {
    // A lower number comes earlier: b's callbacks precede a's although a stands first in the
    // scene.
    static void Describe(TypeBuilder<EarlyProbe>& type) { type.CallbackOrder(-1); }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() { Types::Register<Probe, EarlyProbe>(); }

    // The frame gets create, enable and start over with, and emptying the journal leaves a test
    // with what happens from then on. Entries of probes made earlier are dropped too.
    static Probe& Started(const std::string& name, SceneObject* parent = nullptr) {
        Probe& probe = SceneObject::Create(name, parent).Add<Probe>();
        Runtime::Current().RunFrame();
        Probe::TakeJournal();
        return probe;
    }
};

TEST_F(SceneTest, CallbacksComeKindByKindInTheOrderThatTheTypesDeclare) {
    AddContent(R"(
        Scene Stage:
          a: {Probe: }
          b: {EarlyProbe: }
          c: {Probe: , active: false})");
    runtime->Start("Stage");
    // Both objects are created before either is enabled. The inactive c is created as well, but
    // gets no further callback.
    EXPECT_EQ(Probe::TakeJournal(), "b.create a.create c.create b.enable a.enable");
    RunFrames();
    EXPECT_EQ(Probe::TakeJournal(), "b.start a.start b.update a.update b.late a.late");
}

TEST_F(SceneTest, AnObjectDestroyedFromItsOwnCallbackLastsTheFrameAndTakesItsChildren) {
    Probe& parent = Started("a");
    const Ref<Probe> child = Started("b", &parent.Object());
    parent.on["update"] = [&] { parent.Object().Destroy(); };
    // While the parent's destroy runs, its child is still there, and an object added now is
    // destroyed in the same frame, without having started.
    parent.on["destroy"] = [&] {
        EXPECT_TRUE(child);
        SceneObject::Create("c", &parent.Object()).Add<Probe>();
    };
    RunFrames();
    EXPECT_EQ(Probe::TakeJournal(),
              "a.update b.update a.late b.late a.disable b.disable a.destroy c.create c.enable b.destroy c.disable "
              "c.destroy");
    EXPECT_FALSE(child);
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(SceneTest, AComponentSwitchedOffInMidFrameMissesTheRestOfItAndDoesNotStartAgain) {
    Probe& first = Started("a");
    Probe& second = Started("b");
    // The first frame switches b off before its update, so it misses update and late. The second
    // switches it on, too late for update but in time for late, and no second start appears.
    first.on["update"] = [&] { second.Object().SetActive(!second.Object().ActiveSelf()); };
    RunFrames(2);
    EXPECT_EQ(Probe::TakeJournal(), "a.update b.disable a.late a.update b.enable a.late b.late");
}

TEST_F(SceneTest, AnExceptionIsLoggedWithItsComponentAndTheFrameGoesOn) {
    // Using an empty Ref throws. The frame still goes on to b, and a gets its late update as well.
    Started("a").on["update"] = [] { Ref<Probe>()->Enabled(); };
    SceneObject::Create("b").Add<Probe>();
    RunFrames();
    EXPECT_THAT(Probe::TakeJournal(), HasSubstr("a.update b.update a.late"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("Probe on 'a': ")));
}

TEST_F(SceneTest, DelayedDestructionCountsGameTime) {
    const Ref<SceneObject> object = SceneObject::Create("a");
    object->Destroy(0.5f);
    Time::SetScale(0.f);
    RunFor(2);
    Time::SetScale(1.f);
    RunFor(0.4);
    EXPECT_TRUE(object);
    RunFor(0.2);
    EXPECT_FALSE(object);
}

TEST_F(SceneTest, ALoadReportsProgressAndSparesOnlyWhatSurvivesSceneLoads) {
    AddContent("Scene Next: {New: }");
    const Ref<SceneObject> old = SceneObject::Create("Old");
    SceneObject::Create("Kept").SurviveSceneLoads();
    const auto load = Scene::LoadAsync("Next");
    load->Completed.Subscribe(old, [&] { EXPECT_EQ(load->progress, 1.f); });
    RunFrames();
    // After one frame the load has begun and is not done, so it is spread over several frames.
    EXPECT_THAT(load->progress, testing::AllOf(testing::Gt(0.f), testing::Lt(1.f)));
    ASSERT_TRUE(RunUntil([&] { return load->isDone; }));
    EXPECT_FALSE(old);
    EXPECT_TRUE(Scene::FindByName("Kept") && Scene::FindByName("New"));
    EXPECT_THROW(Scene::LoadAsync("Nowhere"), ContentError);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementAndSurvivesAScaleOfZero) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetPositionAndRotation({1, 0, 0}, FromEuler({0, 90, 0}));
    parent.SetLocalScale(2.f);
    SceneObject& child = SceneObject::Create("child");
    child.SetPosition({3, 0, 0});
    child.SetParent(&parent);
    // The child is 2 along x from the parent. Undoing the quarter turn about y makes that 2 along
    // z, and the parent's scale of 2 halves it.
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0, 1), 1e-5f));
    EXPECT_THAT(child.WorldScale(), IsNear(Vec3(1), 1e-5f));

    parent.SetLocalScale(0.f);
    EXPECT_THAT(child.Position(), IsNear(Vec3(1, 0, 0), 1e-5f));
    child.SetPosition({5, 5, 5});
    // Under a scale of zero no local position leads to (5, 5, 5), so zero is expected in place of
    // a division by zero.
    EXPECT_EQ(child.LocalPosition(), Vec3(0));
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

TEST_F(SceneTest, WhatMovesOnThePhysicsStepIsShownBetweenStepsAndLosesNoTimeInSlowFrames) {
    struct Walker : Component {
        void OnPhysicsStep() override { Object().SetPosition(Object().Position() + Axis::Right * Time::Delta()); }
        void OnLateUpdate() override { shown = Object().Position().x; }
        float shown = 0.f;
    };
    options.simulatedClock->frameSeconds = 0.11;
    Restart();
    SceneObject& object = SceneObject::Create("walker");
    object.Add<Interpolated>();
    const Walker& walker = object.Add<Walker>();
    RunFrames(3);
    // Three frames take 0.33 seconds, of which whole steps cover 0.32. What OnLateUpdate sees is
    // instead a smooth position, one step behind the clock, although both are read through
    // Position.
    EXPECT_NEAR(object.Position().x, 0.32f, 1e-4f);
    EXPECT_NEAR(walker.shown, 0.33f - Time::PhysicsStep, 1e-4f);
}

}  // namespace
}  // namespace Engine
