#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A colour as vertices and pixels hold it.
struct Color32 {
    constexpr Color32() = default;
    constexpr Color32(Color color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

    /// The value is never below 0 here, so adding a half rounds it.
    static constexpr std::uint8_t Byte(float value) {
        return static_cast<std::uint8_t>(Clamp01(value) * 255.f + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    }

    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

constexpr Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace Engine
