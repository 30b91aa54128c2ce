/*
 * Builds the triangles for each particle shape once, on first use, and hands out references to
 * them. Most shapes are circles of corners joined by bands, the rays are separate wedges and the
 * square is written out.
 */
#include "engine/particles/ParticleFigure.h"

namespace Engine {
namespace {

struct Circle {
    float radius;
    float opacity;
    /// Every other corner is drawn in to this fraction of the radius.
    float notch = 1.f;
};

// Turns start at the top: 0 gives (0, radius) and a quarter gives (radius, 0).
Vec2 OnCircle(float turns, float radius) {
    return Vec2(std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi)) * radius;
}

/// Fills the bands between circles, given from the inside out.
ParticleFigure Bands(std::uint32_t sides, std::initializer_list<Circle> circles) {
    ParticleFigure figure;
    const Circle* previous = nullptr;
    for (const Circle& circle : circles) {
        const auto base = std::uint32_t(figure.corners.size());
        for (std::uint32_t i = 0; i < sides; ++i) {
            // Notches need an even number of sides, or two full corners would meet where the
            // circle closes. Four sides with a notch of 0.16 make the streak: 0.5 long either way,
            // but only 0.08 wide.
            const float radius = circle.radius * (i % 2 == 1 ? circle.notch : 1.f);
            figure.corners.push_back({OnCircle(float(i) / float(sides), radius), circle.opacity});
            if (!previous) continue;
            const std::uint32_t here = base + i;
            const std::uint32_t next = base + (i + 1) % sides;
            // With 12 sides, the second circle starts at corner 12, and its first triangle is 12,
            // 13, 0. The modulo above joins the last corner to the first.
            figure.indices.insert(figure.indices.end(), {here, next, here - sides});
            // Around a mere point this second triangle would have no area.
            if (previous->radius > 0.f) figure.indices.insert(figure.indices.end(), {next, next - sides, here - sides});
        }
        previous = &circle;
    }
    return figure;
}

ParticleFigure Sunburst(std::uint32_t count) {
    ParticleFigure figure{{{{0.f, 0.f}, 1.f}}, {}};
    for (std::uint32_t i = 0; i < 2 * count; ++i) {
        figure.corners.push_back({OnCircle(float(i) / float(2 * count), 0.5f), 0.f});
        // Corner `i` of the rim has index `i + 1`, after the center. Wedges are thus 0, 1, 2, then
        // 0, 3, 4, with a gap of the same width between them.
        if (i % 2 == 1) figure.indices.insert(figure.indices.end(), {0, i, i + 1});
    }
    return figure;
}

}  // namespace

const ParticleFigure& ParticleFigure::Of(ParticleShape shape) {
    using enum ParticleShape;
    static const std::map<ParticleShape, ParticleFigure> figures{
        {Disc, Bands(12, {{0.f, 1.f}, {0.5f, 1.f}})},
        {Glow, Bands(12, {{0.f, 1.f}, {0.22f, 0.5f}, {0.5f, 0.f}})},
        {Ring, Bands(28, {{0.34f, 0.f}, {0.47f, 1.f}, {0.5f, 0.f}})},
        {Star, Bands(8, {{0.f, 1.f}, {0.5f, 1.f, 0.35f}})},
        {Square,
         {{{{-0.5f, -0.5f}, 1.f}, {{0.5f, -0.5f}, 1.f}, {{0.5f, 0.5f}, 1.f}, {{-0.5f, 0.5f}, 1.f}},
          {0, 1, 2, 0, 2, 3}}},
        {Streak, Bands(4, {{0.f, 1.f}, {0.5f, 1.f, 0.16f}})},
        {Rays, Sunburst(12)},
    };
    return figures.at(shape);
}

}  // namespace Engine
