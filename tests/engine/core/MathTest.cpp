/*
 * Pins down the conventions for rotations, number conversion and random numbers that other code
 * relies on.
 */
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

TEST(Math, EulerAnglesTurnAboutZThenXThenYAndComeBack) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::Forward, IsNear(Axis::Right, 1e-5f));
    // Right turns to up about Z, up to forward about X, and forward to right about Y. Another
    // order would end elsewhere.
    EXPECT_THAT(FromEuler({90, 90, 90}) * Axis::Right, IsNear(Axis::Right, 1e-5f));
    EXPECT_THAT(LookRotation({1, -1, 0}) * Axis::Forward, IsNear(Normalized(Vec3(1, -1, 0)), 1e-5f));
    // With X at 90, Y and Z turn about the same axis; the last case expects all of that turn in Y.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(350, 5, 270), Vec3(90, 40, 0)}) {
        EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles, 0.01f));
    }
}

TEST(Math, ToIntIsDefinedForEveryNumber) {
    EXPECT_EQ(ToInt(-2.9), -2);
    // A plain cast of NaN or of a number beyond int is undefined in C++.
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(ToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt(-HUGE_VAL), std::numeric_limits<int>::min());
}

TEST(Random, ASeedAlwaysGivesTheSameNumbers) {
    // Every player's levels are laid out from these.
    RandomGenerator random(0);
    // Fixed values also catch a changed algorithm, which comparing two generators would not.
    EXPECT_EQ(random.Next(), 0xe220a839u);
    EXPECT_EQ(random.Next(), 0x6e789e6au);
}

TEST(Random, AnIntegerRangeLeavesOutItsUpperEnd) {
    RandomGenerator random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-2, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    // An empty range gives its lower end.
    EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
}  // namespace Engine
