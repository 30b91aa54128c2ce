/*
 * Draws a repeatable sequence from a 64-bit state that advances by a fixed step and is scrambled
 * into each output. Every draw comes down to Next, so the number and order of calls decide all
 * later results. The circle and sphere functions use up a varying number of draws.
 */
#include "engine/core/Random.h"

namespace Engine {
namespace {

constexpr std::uint32_t FloatSteps = 1u << 24;

/// Every bit of the result depends on every bit of the input.
std::uint64_t Scramble(std::uint64_t bits) {
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

}  // namespace

void RandomGenerator::Seed(std::int64_t seed) {
    // Scrambled so that neighbouring seeds do not start from neighbouring states.
    _state = Scramble(static_cast<std::uint64_t>(seed));
}

std::uint32_t RandomGenerator::Next() {
    _state += 0x9e3779b97f4a7c15;
    return static_cast<std::uint32_t>(Scramble(_state) >> 32);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the draw instead of taking a remainder. For Range(10, 20), a draw of 2^31 gives 10 *
    // 2^31 >> 32 = 5, hence 15. The span is below 2^32, so the product fits 64 bits.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomGenerator::Range(float min, float max) {
    // Dividing by one less than the step count lets the fraction reach 1, and so `max`.
    const double fraction = static_cast<double>(Next() >> 8) / (FloatSteps - 1);
    return static_cast<float>(min + (static_cast<double>(max) - min) * fraction);
}

float RandomGenerator::Value() {
    // 24 bits fit a float exactly, so the largest result is 1 - 2^-24.
    return static_cast<float>(Next() >> 8) / FloatSteps;
}

Vec2 RandomGenerator::InsideUnitCircle() {
    for (;;) {
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        // Points in the square's corners are thrown away, which keeps the spread even.
        if (glm::dot(point, point) <= 1.f) return point;
    }
}

Vec3 RandomGenerator::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (SquaredLength(point) <= 1.f) return point;
    }
}

RandomGenerator& Random() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace Engine
