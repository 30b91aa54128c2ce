#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

/// A small generator with range functions of its own, so that a seed gives the same numbers with every compiler.
class RandomGenerator {
public:
    explicit RandomGenerator(std::int64_t seed = 0) { Seed(seed); }

    void Seed(std::int64_t seed);
    std::uint32_t Next();
    /// In [min, max); `min` when that range is empty.
    int Range(int min, int max);
    /// In [min, max].
    float Range(float min, float max);
    /// In [0, 1).
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t _state = 0;
};

/// The generator that all game rules draw from, on the main thread. What is only seen (particles, scenery) keeps a
/// generator of its own, so that a match plays out the same with and without graphics.
RandomGenerator& Random();

}  // namespace Engine
