/*
 * Checks that parallel jobs run exactly once each, and that a failing job stops the rest and hands
 * its exception to the caller only when no job is running any more.
 */
#include "engine/core/Parallel.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

TEST(Parallel, EachJobRunsOnceAndTheFirstFailureComesBackAfterAllHaveStopped) {
    for (const std::size_t count : {0u, 1u, 7u, 500u}) {
        std::vector<std::atomic<int>> runs(count);
        // A count of 0 must simply return; the check below then holds for the empty list.
        ForEachInParallel(count, 3, [&](std::size_t i) { ++runs[i]; });
        EXPECT_TRUE(std::ranges::all_of(runs, [](const auto& n) { return n == 1; })) << count;
    }

    std::atomic<int> running = 0;
    std::atomic<int> started = 0;
    EXPECT_THROW(ForEachInParallel(1000, 3,
                                   [&](std::size_t i) {
                                       ++started;
                                       ++running;
                                       std::this_thread::sleep_for(std::chrono::microseconds(50));
                                       // Counted down before the throw, so the failing job does
                                       // not itself leave the counter above 0.
                                       --running;
                                       if (i == 10) throw std::runtime_error("job 10");
                                   }),
                 std::runtime_error);
    // The jobs use locals of this test by reference, so one still running after the return would
    // touch dead variables.
    EXPECT_EQ(running, 0);
    EXPECT_LT(started, 1000);
}

}  // namespace
}  // namespace Engine
