/*
 * Vector and rotation helpers on top of glm that give a defined answer for awkward input such as
 * zero vectors or NaN. Angles come and go in degrees and become radians only around the
 * trigonometric calls. Normalized yields zero where there is no direction, and LookRotation tests
 * for that zero to pick its fallbacks.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float ShortestLength = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > ShortestLength ? vector / length : Vector(0.f);
}

// Expects an angle from atan2, so one added turn is enough: -90 becomes 270. A tiny negative such
// as -1e-6 rounds to exactly 360 as a float, which the last line turns into 0.
float WrappedDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    const float wrapped = degrees < 0.f ? degrees + 360.f : degrees;
    return wrapped < 360.f ? wrapped : 0.f;
}

}  // namespace

int ToInt(double value) {
    // Clamping lets NaN through, and casting it to an integer is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // With a negative maxDistance the first test fails even at distance 0, so the second one
    // prevents a division by zero.
    return distance <= maxDistance || distance == 0.f ? to : from + (to - from) * (maxDistance / distance);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The columns are the rotated axes, and this is the horizontal length of the forward one. It
    // is never negative, so pitch stays within 90 degrees of level before wrapping.
    const double level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = WrappedDegrees(std::atan2(-axes[2].y, level));
    // Looking straight up or down, heading and roll are the same turn: call it heading.
    if (level < 1e-4) return {pitch, WrappedDegrees(std::atan2(-axes[0].z, axes[0].x)), 0.f};
    return {pitch, WrappedDegrees(std::atan2(axes[2].x, axes[2].z)), WrappedDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0.f)) return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // The cross product vanishes when `up` is parallel to `forward`. The world's up is tried next,
    // and x serves when `forward` is vertical as well.
    if (right == Vec3(0.f)) right = Normalized(glm::cross(Axis::Up, forward));
    if (right == Vec3(0.f)) right = Axis::Right;
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
    // push the dot product past 1, where acos gives NaN.
    const float degrees = glm::degrees(2.f * std::acos(std::min(std::abs(glm::dot(from, to)), 1.f)));
    return degrees <= maxDegrees || degrees == 0.f ? to : glm::slerp(from, to, maxDegrees / degrees);
}

}  // namespace Engine
