/*
 * Scalar, distance and angle helpers that keep no state, so they can be called in any order. The
 * interval tests rest on RangeOverlaps: a single value is a range of zero length, and two
 * rectangles are compared one axis at a time. Angles are brought into [0, 360) by AngleValue
 * before they are compared, and AngleSignedDifference then finds the short way round, on which the
 * interpolations, the cone test and the rotation steps build.
 */
#include "game/math/CommonMath.h"

#include "engine/core/Math.h"

namespace HarnodLib::Math::CommonMath {

bool Approximately(float a, float b) {
    return std::abs(a - b) < 0.00001f;
}

float Clamp(float value, float x1, float x2) {
    return std::clamp(value, Min(x1, x2), Max(x1, x2));
}

float ClampOut(float value, float x1, float x2) {
    if (!ValueInRange(value, x1, x2)) return value;
    // A value exactly on the middle goes to the lower bound: in 0 to 10, 3 and 5 give 0, and 7
    // gives 10.
    return value <= Mean(x1, x2) ? Min(x1, x2) : Max(x1, x2);
}

bool ValueInRange(float value, float x1, float x2) {
    return RangeOverlaps(value, value, x1, x2);
}

bool RangeOverlaps(float x1, float x2, float y1, float y2) {
    // Touching ends count as overlap, which makes the bounds inclusive for ValueInRange and
    // PointInRectangle too.
    return Min(x1, x2) <= Max(y1, y2) && Max(x1, x2) >= Min(y1, y2);
}

float Normalize(float value, float maxValue, bool clamp) {
    if (maxValue == 0.f) return 0.f;
    return clamp ? Clamp(value / maxValue, 0.f, 1.f) : value / maxValue;
}

float CeilRange(float value, float interval) {
    // Rounds up to a multiple of the interval, which must not be 0: 7 with an interval of 5 gives
    // 10.
    return std::ceil(value / interval) * interval;
}

float FloorRange(float value, float interval) {
    return std::floor(value / interval) * interval;
}

float RoundRange(float value, float interval) {
    return std::nearbyint(value / interval) * interval;
}

float MoveTowards(float number, float target, float speed) {
    // The step is cut off at the target from either side, so it cannot overshoot as long as the
    // speed is not negative: 8 towards 10 by 5 gives 10.
    return number < target ? Min(number + speed, target) : Max(number - speed, target);
}

float Modulus(float value, int modulus) {
    // Taken apart into a whole and a fraction, a value beyond the integers' range or not finite would come out
    // anywhere at all, and a tiny negative one as the modulus itself: all of these stay in range instead.
    if (modulus == 0 || !std::isfinite(value)) return 0.f;
    const float period = std::abs(static_cast<float>(modulus));
    const float result = PositiveModulus(value, period);
    // PositiveModulus returns the period itself for exact multiples, such as 360 for 720; that end
    // is folded back to 0 here.
    return result < period ? result : 0.f;
}

float PositiveModulus(float value, float modulus) {
    if (modulus == 0.f) return 0.f;
    const float remainder = std::fmod(value, modulus);
    // The remainder of fmod has the sign of the value, so a negative one is shifted up by one
    // period: -30 in 360 becomes 330. A remainder of 0 becomes the whole period.
    return remainder > 0.f ? remainder : std::abs(modulus) + remainder;
}

float Lerp(float a, float b, float amount) {
    return (b - a) * amount + a;
}

float LerpClamped(float a, float b, float amount) {
    return Clamp(Lerp(a, b, amount), a, b);
}

float LerpPrecise(float a, float b, float amount) {
    // Weighting both ends gives exactly b at an amount of 1. Lerp can lose it to rounding: from
    // 100000000 to 1 it ends on 0, because b - a has no room for the 1.
    return b * amount + (1.f - amount) * a;
}

float InverseLerp(float a, float b, float number) {
    // The ends must differ, as their distance is the divisor. They may descend: 15 between 20 and
    // 10 gives 0.5.
    return (number - a) / (b - a);
}

float InverseLerpClamped(float a, float b, float number) {
    return Clamp(InverseLerp(a, b, number), 0.f, 1.f);
}

float CosInterpolation(float t) {
    return (1.f - std::cos(Engine::Pi * t)) * 0.5f;
}

float PerlinSmoothStep(float t) {
    // Both the slope and its rate of change are 0 at t = 0 and t = 1, whereas SmoothStep flattens
    // only the slope. Neither clamps t.
    return t * t * t * (t * (6.f * t - 15.f) + 10.f);
}

float SmoothStep(float t) {
    return t * t * (3.f - 2.f * t);
}

float PointDistance(float x1, float y1, float x2, float y2) {
    return std::sqrt(PointDistanceSquared(x1, y1, x2, y2));
}

float PointDistanceSquared(float x1, float y1, float x2, float y2) {
    return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

float RadianToDegree(float radian) {
    return radian * 57.2957763671875f;
}

float DegreeToRadian(float angle) {
    return angle * Engine::Pi / 180.f;
}

float PointDirection(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float lengthSquared = dx * dx + dy * dy;
    if (lengthSquared < 1e-15f) return 0.f;
    // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp. The arc
    // cosine covers only 0 to 180, so the sign of dy picks the half: straight down gives 90, then
    // -90, then 270.
    const float unsignedAngle = std::acos(std::clamp(dx / std::sqrt(lengthSquared), -1.f, 1.f)) * 57.29578f;
    const float angle = dy < 0.f ? -unsignedAngle : unsignedAngle;
    return angle < 0.f ? angle + 360.f : angle;
}

void PointRotate(float& px, float& py, float centerX, float centerY, float angle) {
    // Both offsets are taken before px is written, since the new py also depends on the old x.
    // Turning (1, 0) by 90 about the origin gives (0, 1).
    const float x = px - centerX;
    const float y = py - centerY;
    px = centerX + LengthDirX(x, angle) - LengthDirY(y, angle);
    py = centerY + LengthDirY(x, angle) + LengthDirX(y, angle);
}

float LengthDirX(float len, float dir) {
    return len * std::cos(DegreeToRadian(dir));
}

float LengthDirY(float len, float dir) {
    return len * std::sin(DegreeToRadian(dir));
}

bool PointInCircle(float px, float py, float cx, float cy, float radius) {
    return PointDistanceSquared(px, py, cx, cy) <= radius * radius;
}

bool PointInRectangle(float px, float py, float x1, float y1, float x2, float y2) {
    return ValueInRange(px, x1, x2) && ValueInRange(py, y1, y2);
}

bool PointInCone(float px, float py, float coneX, float coneY, float coneDirection, float coneFov) {
    // The cone has no length, so only the direction counts: a point at 10 is 20 away from a cone
    // facing 350.
    return AngleDifference(PointDirection(coneX, coneY, px, py), coneDirection) < coneFov;
}

bool RectangleOverlaps(float ax1, float ay1, float ax2, float ay2, float bx1, float by1, float bx2, float by2) {
    return RangeOverlaps(ax1, ax2, bx1, bx2) && RangeOverlaps(ay1, ay2, by1, by2);
}

bool RectangleOverlapsCircle(float x1, float y1, float x2, float y2, float cx, float cy, float radius) {
    const bool isNearestToACorner = (cx < x1 || cx > x2) && (cy < y1 || cy > y2);
    // Beyond a corner, the grown box used below would be too generous. For a square from 0 to 2
    // and a circle of radius 1.2 at (3, 3), that box reaches 3.2, yet the corner is 1.41 away.
    if (isNearestToACorner) return radius > PointDistance(cx, cy, Clamp(cx, x1, x2), Clamp(cy, y1, y2));
    return cx > x1 - radius && cx < x2 + radius && cy > y1 - radius && cy < y2 + radius;
}

float AngleValue(float angle) {
    return Modulus(angle, 360);
}

bool AngleInRangeCounterClockwise(float angle, float minAngle, float maxAngle) {
    const float value = AngleValue(angle);
    const float min = AngleValue(minAngle);
    const float max = AngleValue(maxAngle);
    // When the range passes through 0, its start is the larger number and either test is enough:
    // 350 to 10 takes in 5 but not 180. Bounds that reduce to the same angle, such as 0 and 360,
    // take in the full circle.
    return min < max ? value >= min && value <= max : value >= min || value <= max;
}

float AngleDifference(float angle1, float angle2) {
    return std::abs(AngleSignedDifference(angle1, angle2));
}

float AngleSignedDifference(float angle1, float angle2) {
    const float difference = AngleValue(angle2) - AngleValue(angle1);
    // A gap of more than half a turn is shorter the other way round: from 350 to 10 the plain
    // difference is -340, which becomes 20.
    if (difference > 180.f) return difference - 360.f;
    return difference < -180.f ? difference + 360.f : difference;
}

int AngleShortestRotationVerse(float angle1, float angle2) {
    const float difference = AngleValue(angle2) - AngleValue(angle1);
    const int verse = difference > 0.f ? 1 : -1;
    return std::abs(difference) < 180.f ? verse : -verse;
}

float AngleLerp(float angle1, float angle2, float value) {
    return AngleValue(angle1 + AngleSignedDifference(angle1, angle2) * value);
}

float AngleLerpCounterClockwise(float angle1, float angle2, float value) {
    // A clockwise turn is replaced by its counterclockwise complement: from 10 to 350 the -20
    // becomes 340, so halfway is 180, where AngleLerp gives 0.
    return AngleValue(angle1 + AngleValue(AngleSignedDifference(angle1, angle2)) * value);
}

float AngleBisector(float angle1, float angle2) {
    return AngleLerp(angle1, angle2, 0.5f);
}

float AngleBisectorCounterClockwise(float angle1, float angle2) {
    return AngleLerpCounterClockwise(angle1, angle2, 0.5f);
}

float AngleRotate(float currentAngle, float destinationAngle, float rotSpeed) {
    const float from = AngleValue(currentAngle);
    const float to = AngleValue(destinationAngle);
    if (std::abs(from - to) <= 0.00001f) return from;
    // The angle left caps the step, so a speed of 10 from 358 to 2 turns by 4 and lands on the
    // target. Clamp takes its bounds in either order, which matters once less than 0.0001 is left.
    const float step = Clamp(Clamp(rotSpeed, 0.f, 180.f), AngleDifference(from, to), 0.0001f);
    return AngleValue(from + static_cast<float>(AngleShortestRotationVerse(from, to)) * step);
}

float AngleRotateHyperbolic(float currentAngle, float destinationAngle, float slownessFactor, float minSpeed,
                            float maxSpeed) {
    // The divisor is kept at 1 or more, so the share never exceeds what is left. With a factor of
    // 4, 80 degrees left give a step of 20, then 60 give 15; a minimum speed keeps the end from
    // dragging on.
    const float speed = AngleDifference(currentAngle, destinationAngle) / Max(slownessFactor, 1.f);
    return AngleRotate(currentAngle, destinationAngle, Clamp(speed, minSpeed, maxSpeed));
}

}  // namespace HarnodLib::Math::CommonMath
