#pragma once

#include <cstdint>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space has x right, y up and z forward. Angles are in degrees; a heading of 90 about y faces +x.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;

namespace Axis {
inline constexpr Vec3 Right{1.f, 0.f, 0.f};
inline constexpr Vec3 Up{0.f, 1.f, 0.f};
inline constexpr Vec3 Forward{0.f, 0.f, 1.f};
}  // namespace Axis

/// An sRGB colour with straight alpha. Content writes it as "#rrggbb" or "#rrggbbaa".
struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1.f) {
        return {float(rgb >> 16 & 0xff) / 255.f, float(rgb >> 8 & 0xff) / 255.f, float(rgb & 0xff) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    bool operator==(const Color&) const = default;
};

/// Unclamped, so that eases may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float amount) {
    return from + (to - from) * amount;
}
constexpr Color Lerp(const Color& from, const Color& to, float amount) {
    return {Lerp(from.r, to.r, amount), Lerp(from.g, to.g, amount), Lerp(from.b, to.b, amount),
            Lerp(from.a, to.a, amount)};
}

constexpr float Clamp01(float value) {
    return value > 0.f ? (value < 1.f ? value : 1.f) : 0.f;
}

/// Truncates towards zero, saturates at the ends of the range, and gives 0 for NaN.
int ToInt(double value);

inline float SquaredLength(Vec3 vector) {
    return glm::dot(vector, vector);
}
inline float SquaredDistance(Vec3 a, Vec3 b) {
    return SquaredLength(a - b);
}
/// The vector without its height.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0.f, vector.z};
}
/// The vector at length 1, or zero when it is too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// Turns about z first, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle lies in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose forward axis is `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace Engine
