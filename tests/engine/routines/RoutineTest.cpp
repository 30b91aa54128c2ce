/*
 * Runs routines and tasks on a small component and reads from its counter how far they got. The
 * fixture drives simulated frames, so the number of waits that end in a given time is exact. The
 * tests cover waits, stopping, the owner's end, exceptions passing through nested routines, and
 * results that arrive from another thread.
 */
#include "engine/routines/Task.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Runner : Component {
    // It counts before it first waits, so the count is 1 as soon as the routine is started, and
    // afterwards 1 plus the number of waits that have ended.
    Routine Count(Wait wait) {
        for (;;) {
            ++count;
            co_await wait;
        }
    }
    // The token is kept in the coroutine's own frame, so its use count falls back to 1 when that
    // frame is destroyed.
    Routine StopSelf(std::shared_ptr<int> /*token*/) {
        co_await NextFrame();
        StopAllRoutines();
        ++count;
        co_await NextFrame();
        ++count;
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }
    Routine Nest(Routine inner) {
        co_await inner;
        ++count;
    }
    Task<int> Double(Task<int> input) {
        const int value = co_await input;
        co_await RealSeconds(0.1);
        co_return 2 * value;
    }

    int count = 0;
};

class RoutineTest : public EngineTest {
protected:
    static Runner& NewRunner() { return SceneObject::Create("runner").Add<Runner>(); }

    Runner& runner = NewRunner();
};

TEST_F(RoutineTest, OnlyGameTimeWaitsStandStillAtTimeScaleZero) {
    Runner& realTime = NewRunner();
    runner.StartRoutine(runner.Count(Seconds(0.1)));
    realTime.StartRoutine(realTime.Count(RealSeconds(0.1)));
    EXPECT_EQ(runner.count, 1);
    RunFor(1);
    Time::SetScale(0.f);
    RunFor(1);
    // Ten waits of 0.1 fit into the one second of game time, and twenty into the two real ones;
    // the first count makes it 11 and 21.
    EXPECT_EQ(runner.count, 11);
    EXPECT_EQ(realTime.count, 21);
}

TEST_F(RoutineTest, AWaitForTheEndOfTheFrameComesOnceAFrame) {
    runner.StartRoutine(runner.Count(EndOfFrame()));
    RunFrames(3);
    EXPECT_EQ(runner.count, 4);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsToItsNextWaitAndIsThenDestroyed) {
    const auto token = std::make_shared<int>();
    // The stop also ends the outer routine. Had that gone on, its own count would make 2.
    runner.StartRoutine(runner.Nest(runner.StopSelf(token)));
    RunFrames();
    EXPECT_EQ(token.use_count(), 1);
    RunFrames(3);
    EXPECT_EQ(runner.count, 1);
}

TEST_F(RoutineTest, ARoutineOutlastsDisablingButNotItsComponent) {
    const RoutineHandle routine = runner.StartRoutine(runner.Count(NextFrame()));
    runner.Object().SetActive(false);
    RunFrames();
    EXPECT_EQ(runner.count, 2);
    runner.DestroyComponent();
    RunFrames(2);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, AnExceptionInANestedRoutineEndsTheOuterOneAndNamesTheComponent) {
    runner.StartRoutine(runner.Nest(runner.Fail()));
    RunFrames(2);
    EXPECT_EQ(runner.count, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Runner on 'runner': broken"));
}

TEST_F(RoutineTest, ATaskCompletedOnAnotherThreadGoesOnOnTheMainThread) {
    const TaskSource<int> source;
    const Task<int> task = runner.Double(runner.Double(source.GetTask()));
    // The join ensures that the result has been set before the next line, which shows that it
    // still waits for the main thread to take it over. Then 3 is doubled twice.
    std::thread([source] { source.SetResult(3); }).join();
    EXPECT_FALSE(source.GetTask().IsDone());
    ASSERT_TRUE(RunUntil([&] { return task.IsDone(); }));
    EXPECT_EQ(task.Result(), 12);
}

TEST_F(RoutineTest, ATaskIsCanceledWithItsOwnerAndAFailureNobodyLooksAtIsLogged) {
    const TaskSource<int> source;
    const Task<int> orphan = runner.Double(source.GetTask());
    // Nobody keeps this task, and its owner lives on, so the later exception reaches it and has to
    // be logged. The canceled one adds no error of its own.
    NewRunner().Double(source.GetTask());
    runner.Object().Destroy();
    RunFrames(2);
    EXPECT_THROW(orphan.Result(), TaskCanceled);

    source.SetException(std::make_exception_ptr(std::runtime_error("lost")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lost")));
}

}  // namespace
}  // namespace Engine
