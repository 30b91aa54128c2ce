/*
 * Cuts a simple polygon into triangles ear by ear; the constructor settles the direction first,
 * because the corner tests in Triangles hold only for an anticlockwise line.
 */
#include "engine/rendering/models/Outline.h"

namespace Engine {
namespace {

/// Positive when the way from a over b to c bends left.
float Bend(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

Outline::Outline(std::vector<Vec2> points) : _points(std::move(points)) {
    float area = 0.f;
    for (std::size_t i = 2; i < _points.size(); ++i) area += Bend(_points[0], _points[i - 1], _points[i]);
    // The sum is twice the signed area: (0,0), (0,1), (1,1), (1,0) gives -2 and is reversed.
    if (area < 0.f) std::ranges::reverse(_points);
}

std::vector<std::array<Vec2, 3>> Outline::Triangles() const {
    std::vector<std::array<Vec2, 3>> triangles;
    std::vector<Vec2> left = _points;
    for (std::size_t i = 0; left.size() >= 3 && i < left.size();) {
        const Vec2 a = left[(i + left.size() - 1) % left.size()];
        const Vec2 b = left[i];
        const Vec2 c = left[(i + 1) % left.size()];
        const auto isInside = [&](Vec2 p) {
            return p != a && p != b && p != c && Bend(a, b, p) >= 0.f && Bend(b, c, p) >= 0.f && Bend(c, a, p) >= 0.f;
        };
        // Only a corner that does not bend right and whose triangle holds no other point can go.
        if (Bend(a, b, c) < 0.f || std::ranges::any_of(left, isInside)) {
            ++i;
            continue;
        }
        triangles.push_back({a, b, c});
        left.erase(left.begin() + std::ptrdiff_t(i));
        // The cut changes both neighbours, so corners passed over earlier may qualify now.
        i = 0;
    }
    return triangles;
}

}  // namespace Engine
