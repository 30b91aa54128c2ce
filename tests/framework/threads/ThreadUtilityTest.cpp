/*
 * Checks how work moves between threads: callbacks queued for the main thread, methods run on
 * worker threads with a reported result, and a counting semaphore with events. Queued callbacks
 * run when InvokeAwaitingCallbacks is called, so the tests play the main loop themselves. A
 * worker's ending is read from the log and from its final callback. Tests that start workers wait
 * for them with a time limit, since the lambdas refer to local variables.
 */
#include "engine/core/MainThread.h"
#include "framework/threads/Semaphore.h"
#include "framework/threads/ThreadUtility.h"
#include "tests/framework/Matchers.h"
#include "tests/support/EngineTest.h"

namespace Nembril::ThreadUtility {
namespace {

using ThreadUtilityTest = EngineTest;

TEST_F(ThreadUtilityTest, CallbacksWaitUntilThereIsAMainThreadAndThenRunAtOnceOnIt) {
    std::string ran;
    // No thread counts as the main one yet, so this callback is queued. Once the id is set, b runs
    // at once and overtakes it, which gives "bac" in the end.
    ExecuteOnMainThread([&] { ran += 'a'; });
    SetMainThreadId();
    ExecuteOnMainThread([&] { ran += 'b'; });
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("never called")));
    InvokeAwaitingCallbacks();
    ExecuteOnMainThread([&] { ran += 'c'; });
    EXPECT_EQ(ran, "bac");
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(ThreadUtilityTest, ABatchSurvivesAThrowingCallbackAndLeavesNewOnesForTheNext) {
    std::string ran;
    AddAwaitingCallback([] { throw std::runtime_error("broken"); });
    // A callback added while a batch runs belongs to the next batch, so b appears only after the
    // second call. If it joined the current one, a callback that keeps adding itself would never
    // let the loop end.
    AddAwaitingCallback([&] { AddAwaitingCallback([&] { ran += 'b'; }); });
    // What AddAwaitingCallback returns identifies the entry for its removal, so x never runs.
    RemoveAwaitingCallback(AddAwaitingCallback([&] { ran += 'x'; }));
    AddAwaitingCallback([&] { ran += 'a'; });
    InvokeAwaitingCallbacks();
    EXPECT_EQ(ran, "a");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    InvokeAwaitingCallbacks();
    EXPECT_EQ(ran, "ab");
}

TEST_F(ThreadUtilityTest, EachWorkersCallbacksRunOnceAndInOrder) {
    constexpr int count = 2000;
    SetMainThreadId();
    // The counters are touched only by callbacks, which run on this thread, so they need no lock.
    // Each one holds the number that its worker's next callback must carry, and a lost, doubled or
    // reordered callback breaks the match.
    std::array<int, 4> next{};
    {
        std::vector<std::jthread> workers;
        workers.reserve(next.size());
        for (int& expected : next) {
            workers.emplace_back([&expected] {
                for (int i = 0; i < count; ++i) ExecuteOnMainThread([&expected, i] { EXPECT_EQ(i, expected++); });
            });
        }
        while (next[0] < count) InvokeAwaitingCallbacks();
    }
    // The loop above watches only the first worker. The others are joined at the end of the block,
    // and whatever they queued last is run here.
    InvokeAwaitingCallbacks();
    EXPECT_THAT(next, testing::Each(count));
}

TEST_F(ThreadUtilityTest, AWorkerReportsHowItsMethodEndedAndAlwaysCallsBack) {
    using Method = std::function<void(std::stop_token, AsyncOutcome)>;
    // Each case gives a method, the result it must log and the number of errors it must leave.
    // Returning without answering the outcome counts as cancelled, which is no error, while
    // failing or being aborted leaves one.
    const std::tuple<Method, std::string, std::size_t> cases[] = {
        {[](std::stop_token, const AsyncOutcome& outcome) { outcome.Succeed(); }, "Success", 0},
        {[](std::stop_token, const AsyncOutcome&) {}, "Async task cancelled.", 0},
        {[](std::stop_token, const AsyncOutcome& outcome) {
             outcome.Fail(std::make_exception_ptr(std::runtime_error("no")));
         },
         "Unexpected error", 1},
        {[](std::stop_token, const AsyncOutcome&) {
             try {
                 throw ThreadAborted();
             } catch (const ThreadAborted&) {
                 // This has to happen inside the handler, because the exception being handled is
                 // the one that gets nested. The abort is thus hidden inside a runtime_error and
                 // must still be recognised.
                 std::throw_with_nested(std::runtime_error("while reading"));
             }
         },
         "Aborted with nested exception", 1},
        {[](std::stop_token stop, const AsyncOutcome&) {
             while (!stop.stop_requested()) std::this_thread::yield();
             // Reached only because the loop below requests a stop, which ends the waiting here.
             throw ThreadAborted();
         },
         "Aborted", 1},
    };
    for (const auto& [method, result, errors] : cases) {
        std::atomic<bool> calledBack = false;
        RunMethodInThreadAsync("Job", method, [&] { calledBack = true; }).request_stop();
        // The callback writes to a variable of this loop pass, so the worker must be done before
        // the pass ends. The limit turns a worker that hangs into a failed test.
        ASSERT_TRUE(BackgroundWork::WaitUntilIdle(std::chrono::seconds(60)));
        EXPECT_TRUE(calledBack);
        EXPECT_THAT(log.Take(LogLevel::Info),
                    ElementsAre("[Thread / Job] Started", "[Thread / Job] Result: " + result));
        EXPECT_THAT(TakeErrors(), SizeIs(errors));
    }
}

TEST_F(ThreadUtilityTest, AnAsynchronousWorkerEndsAtItsFirstWaitAndFinishesWhereTheWorkIsDone) {
    std::optional<AsyncOutcome> pending;
    std::thread::id worker;
    std::thread::id calledBackOn;
    std::ignore = RunMethodInThreadAsync(
        "Job",
        [&](std::stop_token, AsyncOutcome outcome) {
            worker = std::this_thread::get_id();
            // Keeping the outcome leaves the job open after the method returns. The thread becomes
            // idle with only the start logged, and no result follows until the outcome is
            // answered.
            pending = std::move(outcome);
        },
        [&] { calledBackOn = std::this_thread::get_id(); });
    ASSERT_TRUE(BackgroundWork::WaitUntilIdle(std::chrono::seconds(60)));
    EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre("[Thread / Job] Started"));

    pending->Succeed();
    // The first answer counts. This late failure changes neither the result nor the error log.
    pending->Fail(std::make_exception_ptr(std::runtime_error("late")));
    pending.reset();
    EXPECT_EQ(calledBackOn, std::this_thread::get_id());
    EXPECT_NE(worker, calledBackOn);
    EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre("[Thread / Job] Result: Success"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ThreadUtilityTest, AWorkerRunsOnItsOwnAfterItsThreadIsDroppedAndOutlivesAThrowingCallback) {
    std::atomic<bool> released = false;
    std::atomic<bool> stopRequested = false;
    // Assigning to std::ignore destroys the returned handle at the end of this statement. The
    // worker must neither be asked to stop nor be waited for then: waiting would hang, as released
    // is set only afterwards.
    std::ignore = RunMethodInThread(
        "Job",
        [&](std::stop_token stop) {
            while (!released && !stop.stop_requested()) std::this_thread::yield();
            // Records which of the two conditions ended the loop, so a stop requested by dropping
            // the handle would be noticed.
            stopRequested = stop.stop_requested();
        },
        [] { throw std::runtime_error("careless callback"); });
    released = true;
    ASSERT_TRUE(BackgroundWork::WaitUntilIdle(std::chrono::seconds(60)));
    EXPECT_FALSE(stopRequested);
    EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre("[Thread / Job] Started", "[Thread / Job] Result: Success"));
    // The callback's exception is logged as an error, and the result stays Success because the
    // method itself had ended well.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("careless callback")));
}

TEST_F(ThreadUtilityTest, ASemaphoreAnnouncesItsFirstHolderAndItsLastAndNeverGoesBelowZero) {
    Semaphore semaphore;
    std::string heard;
    const auto locked = semaphore.Locked.Subscribe([&] { heard += '['; });
    const auto unlocked = semaphore.Unlocked.Subscribe([&] { heard += ']'; });
    // The count runs 1, 2, 1, 0, then stays at 0 with an error, then 1. Only the steps from 0 to 1
    // and from 1 to 0 are announced, which gives "[][".
    for (const char step : std::string("++---+")) step == '+' ? semaphore.Raise() : semaphore.Release();
    EXPECT_EQ(heard, "[][");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Value is 0 when trying to release")));
}

}  // namespace

}  // namespace Nembril::ThreadUtility
