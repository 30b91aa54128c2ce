/*
 * Checks the game's math helpers against tables of expected results, most rows chosen at an edge:
 * the wrap at 0 and 360 degrees, halves, zero divisors, reversed bounds and absent optionals.
 * Calls in the tables run while the table is built, and a loop then compares each pair and prints
 * its row, counted from 0.
 */
#include <gmock/gmock.h>

#include "game/math/CommonMath.h"

namespace HarnodLib::Math::CommonMath {
namespace {

TEST(CommonMath, AnglesWrapAroundTheCircle) {
    // Angles are in degrees, with 270 pointing to negative y. 1e10 is exact as a float and leaves
    // 280 after 27777777 whole turns. Adding 360 to -1e-9 would round to 360 in a float, yet the
    // row wants 0.
    const std::pair<float, float> cases[] = {
        {AngleValue(-0.5f), 359.5f},
        {AngleValue(-10.5f), 349.5f},
        {AngleValue(370.25f), 10.25f},
        {AngleValue(-1e-9f), 0},
        {AngleValue(NAN), 0},
        {AngleValue(INFINITY), 0},
        {AngleValue(1e10f), 280},
        {PointDirection(0, 0, 0, -1), 270},
        {PointDirection(1, 1, 1, 1), 0},
        {PointDirection(0, 0, 1, 0.001f), 0.05595f},  // by the arc cosine, coarse this near the axis
        {AngleDifference(350, 10), 20},
        {AngleSignedDifference(10, 350), -20},
        {AngleBisector(350, 30), 10},
        {AngleBisectorCounterClockwise(30, 350), 190},
        {AngleRotate(350, 10, 5), 355},
        {AngleRotate(350, 10, 50), 10},
        {AngleRotateHyperbolic(10, 330, 4), 0},
    };
    // The tolerance is absolute and knows no wrap, so 360 in place of 0 fails.
    for (const auto& entry : cases) EXPECT_NEAR(entry.first, entry.second, 1e-3) << "row " << &entry - cases;
    // The range runs from 350 up through 0 to 20, so it holds 5 although 5 is less than its start.
    EXPECT_TRUE(AngleInRangeCounterClockwise(5, 350, 20));
    EXPECT_FALSE(AngleInRangeCounterClockwise(180, 350, 20));
}

TEST(CommonMath, RangesAndRemaindersKeepTheirOwnRulesAtTheEdges) {
    // ClampOut pushes a value inside the bounds to the nearer end, so 6 in 0 to 10 gives 10, and
    // leaves 12 alone. Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    const std::pair<float, float> cases[] = {
        {ClampOut(5, 10, 0), 0},   {ClampOut(6, 0, 10), 10},  {ClampOut(12, 0, 10), 12},
        {RoundRange(2.5f, 1), 2},  {RoundRange(3.5f, 1), 4},  {PositiveModulus(360, 360), 360},
        {Modulus(360, 360), 0},    {Modulus(-90, -360), 270}, {Modulus(5, 0), 0},
        {MoveTowards(1, 2, 5), 2},
    };
    for (const auto& entry : cases) EXPECT_EQ(entry.first, entry.second) << "row " << &entry - cases;
}

TEST(CommonMath, ACircleMissesTheCornerThatItsBoxWouldHit) {
    // The nearest corner is (1, 1), about 1.414 from the centre (2, 2) and so beyond the radius of
    // 1.2, though the circle's bounding box starts at 0.8. The second circle is only 1 away.
    EXPECT_FALSE(RectangleOverlapsCircle(0, 0, 1, 1, 2, 2, 1.2f));
    EXPECT_TRUE(RectangleOverlapsCircle(0, 0, 1, 1, 2, 1, 1.2f));
}

TEST(CommonMath, GenericFormsPassOverAbsentValues) {
    const std::optional<int> none, one = 1, two = 2;
    // std::optional by itself orders an empty value below any other, which would make none the
    // minimum here.
    EXPECT_EQ(Min(none, two), two);
    EXPECT_EQ(Max(one, none), one);
    EXPECT_EQ(Clamp(std::optional(5), two, one), two);
    EXPECT_FALSE(ValueInRange(one, none, two));
    // The sum is ((23 * 31 + 1) * 31 + 2) * 31 + 3 written out, so the order of the arguments
    // counts.
    EXPECT_EQ(HashCode(1, 2, 3), 685193 + 961 + 62 + 3);
}

}  // namespace
}  // namespace HarnodLib::Math::CommonMath
