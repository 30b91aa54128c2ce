#pragma once

#include <limits>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// An upright box that starts out empty.
struct Extent {
    // glm's vectors, made to start at zero, have copy constructors that might throw as far as the library says; one
    // that promises not to lets a growing list of meshes move them rather than copy each.
    Extent() = default;
    Extent(const Extent&) noexcept = default;
    Extent& operator=(const Extent&) noexcept = default;

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
};

/// Flat, convex, coloured faces over shared points, small enough to be culled as one.
struct Mesh {
    struct Corner {
        std::uint32_t point;
        Vec3 color;
    };
    struct Face {
        Vec3 normal;
        float offset;  ///< Of its plane along the normal.
        std::uint32_t firstCorner;
        std::uint32_t cornerCount;
        float glow = 0.f;  ///< How much of its colour it shows regardless of the light.
        bool tinted = true;
    };

    std::vector<Vec3> points;
    std::vector<Corner> corners;
    std::vector<Face> faces;
    /// The shape that its shadow has, which leaves out fine detail.
    std::vector<Face> casters;
    Extent extent;
    /// The joint of the model that it moves with, or -1 for the model's root.
    int joint = -1;
    float opacity = 1.f;
};
static_assert(std::is_nothrow_move_constructible_v<Mesh>);

}  // namespace Engine
