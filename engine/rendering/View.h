#pragma once

#include <array>

#include "engine/core/Math.h"

namespace Engine {

/// A point of view and the volume that it sees.
struct View {
    View() = default;
    View(const Mat4& view, const Mat4& projection);

    /// The sun's view of all that `seen` shows up to a distance. It moves in whole texels of a shadow map of that size,
    /// so that shadows stand still while the camera moves.
    static View OfSun(const View& seen, Vec3 towardsSun, float distance, int mapSize);

    /// Whether a box, given by its middle and its three half edges, may be in sight.
    bool Sees(Vec3 center, const glm::mat3& halfEdges) const;
    /// Whether such a box lies wholly in sight.
    bool Contains(Vec3 center, const glm::mat3& halfEdges) const;
    /// Whether the shadow that such a box casts, away from the sun and down to the lowest shadowed height, may be.
    bool SeesShadowOf(Vec3 center, const glm::mat3& halfEdges, Vec3 towardsSun) const;

    Mat4 viewProjection{1.f};
    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    std::array<Vec4, 6> planes;
};

}  // namespace Engine
