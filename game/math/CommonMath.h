#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

/// Pure single-precision functions. Angles are in degrees, counterclockwise from +x with y up, and the bounds of a
/// range or the corners of a rectangle may be given in either order unless it says otherwise.
namespace HarnodLib::Math::CommonMath {

/// Within an absolute 0.00001.
bool Approximately(float a, float b);

template <std::same_as<float>... More>
float Max(float a, float b, More... more) {
    return std::max({a, b, more...});
}
template <std::same_as<float>... More>
float Min(float a, float b, More... more) {
    return std::min({a, b, more...});
}
template <std::same_as<float>... More>
float Mean(float x1, float x2, More... more) {
    return ((x1 + x2) + ... + more) / static_cast<float>(2 + sizeof...(more));
}

float Clamp(float value, float x1, float x2);
/// Pushes a value inside the range out to the nearer bound.
float ClampOut(float value, float x1, float x2);
bool ValueInRange(float value, float x1, float x2);
bool RangeOverlaps(float x1, float x2, float y1, float y2);
/// 0 when `maxValue` is.
float Normalize(float value, float maxValue, bool clamp);
float CeilRange(float value, float interval);
float FloorRange(float value, float interval);
/// Halves round to the even multiple.
float RoundRange(float value, float interval);
float MoveTowards(float number, float target, float speed);
/// In [0, |modulus|); 0 for a modulus of 0, and for a value that is not finite.
float Modulus(float value, int modulus);
/// In (0, |modulus|]; 0 for a modulus of 0.
float PositiveModulus(float value, float modulus);

float Lerp(float a, float b, float amount);
float LerpClamped(float a, float b, float amount);
float LerpPrecise(float a, float b, float amount);
float InverseLerp(float a, float b, float number);
float InverseLerpClamped(float a, float b, float number);
float CosInterpolation(float t);
float PerlinSmoothStep(float t);
float SmoothStep(float t);

float PointDistance(float x1, float y1, float x2, float y2);
float PointDistanceSquared(float x1, float y1, float x2, float y2);
float RadianToDegree(float radian);
float DegreeToRadian(float angle);
/// From the first point to the second, in [0, 360); 0 when they coincide.
float PointDirection(float x1, float y1, float x2, float y2);
void PointRotate(float& px, float& py, float centerX, float centerY, float angle);
float LengthDirX(float len, float dir);
float LengthDirY(float len, float dir);
bool PointInCircle(float px, float py, float cx, float cy, float radius);
bool PointInRectangle(float px, float py, float x1, float y1, float x2, float y2);
/// `coneFov` is half the cone's angle.
bool PointInCone(float px, float py, float coneX, float coneY, float coneDirection, float coneFov);
bool RectangleOverlaps(float ax1, float ay1, float ax2, float ay2, float bx1, float by1, float bx2, float by2);
/// Expects x1 <= x2 and y1 <= y2. Touching is not overlapping.
bool RectangleOverlapsCircle(float x1, float y1, float x2, float y2, float cx, float cy, float radius);

/// The same direction in [0, 360); 0 for an angle that is not finite.
float AngleValue(float angle);
bool AngleInRangeCounterClockwise(float angle, float minAngle, float maxAngle);
/// In [0, 180].
float AngleDifference(float angle1, float angle2);
/// The shortest turn from the first to the second, in [-180, 180].
float AngleSignedDifference(float angle1, float angle2);
/// The sign of that turn.
int AngleShortestRotationVerse(float angle1, float angle2);
float AngleLerp(float angle1, float angle2, float value);
float AngleLerpCounterClockwise(float angle1, float angle2, float value);
float AngleBisector(float angle1, float angle2);
float AngleBisectorCounterClockwise(float angle1, float angle2);
/// One step, of at most `rotSpeed`, along the shortest turn.
float AngleRotate(float currentAngle, float destinationAngle, float rotSpeed);
/// One step that covers a fixed share of what is left.
float AngleRotateHyperbolic(float currentAngle, float destinationAngle, float slownessFactor, float minSpeed = 0.f,
                            float maxSpeed = 180.f);

// The same comparisons for any ordered type, of which a value may be absent. Of two equal values the second wins.

template <class T>
std::optional<T> Max(const std::optional<T>& a, const std::optional<T>& b) {
    return !b || (a && *a > *b) ? a : b;
}
template <class T>
std::optional<T> Min(const std::optional<T>& a, const std::optional<T>& b) {
    return !b || (a && *a < *b) ? a : b;
}
template <class T>
std::optional<T> Clamp(const std::optional<T>& value, const std::optional<T>& x1, const std::optional<T>& x2) {
    return value ? Max(Min(value, Max(x1, x2)), Min(x1, x2)) : value;
}
template <class T>
bool RangeOverlaps(const std::optional<T>& x1, const std::optional<T>& x2, const std::optional<T>& y1,
                   const std::optional<T>& y2) {
    return x1 && x2 && y1 && y2 && *Max(x1, x2) >= *Min(y1, y2) && *Min(x1, x2) <= *Max(y1, y2);
}
template <class T>
bool ValueInRange(const std::optional<T>& value, const std::optional<T>& x1, const std::optional<T>& x2) {
    return RangeOverlaps(value, value, x1, x2);
}

/// Combines the values' own hashes into 32 bits. A single value keeps its own.
template <class... T>
std::int32_t HashCode(const T&... values) {
    std::uint32_t hash = sizeof...(values) == 1 ? 0 : 23;
    ((hash = hash * 31 + static_cast<std::uint32_t>(std::hash<T>()(values))), ...);
    return static_cast<std::int32_t>(hash);
}

}  // namespace HarnodLib::Math::CommonMath
