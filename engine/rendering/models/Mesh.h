#pragma once

#include <algorithm>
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

/// The colour of a model's corner in 32 bits, each channel from 0 to 2: red and green in 11 bits, in steps of 1/1024,
/// and blue, which the eye tells apart least, in 10 bits, in steps of 1/512. The steps are finer than those of a pixel,
/// and there is room for the shades that a part's brightness lifts past white.
struct CornerColor {
    constexpr CornerColor() = default;
    // Implicit, as a corner is given its colour wherever it is made.
    constexpr CornerColor(Vec3 rgb) : bits(Channel(rgb.r, 11) | Channel(rgb.g, 11) << 11 | Channel(rgb.b, 10) << 22) {}

    Vec3 Rgb() const {
        return Vec3(bits & 0x7ff, bits >> 11 & 0x7ff, bits >> 22) * Vec3(1.f / 1024.f, 1.f / 1024.f, 1.f / 512.f);
    }
    bool operator==(const CornerColor&) const = default;

    /// Rounds, and keeps to the range; NaN gives 0.
    static constexpr std::uint32_t Channel(float value, int bitCount) {
        const float scaled = value * float(1U << (bitCount - 1)) + 0.5f;
        return scaled > 0.f ? std::uint32_t(std::min(scaled, float((1U << bitCount) - 1))) : 0;
    }

    std::uint32_t bits = 0;
};

/// Flat, convex, coloured faces over shared points, small enough to be culled as one.
struct Mesh {
    /// How many corners a mesh, and one of its faces, may have at most.
    static constexpr std::size_t MostCorners = (std::size_t{1} << 22) - 1;
    static constexpr std::size_t MostCornersOfFace = 255;

    struct Corner {
        std::uint32_t point;
        CornerColor color;
    };
    struct Face {
        Vec3 normal;
        float offset;  ///< Of its plane along the normal.
        std::uint32_t firstCorner : 22;
        std::uint32_t cornerCount : 8;
        /// It is one of the faces that cast the mesh's shadow.
        bool casts : 1 = false;
        bool tinted : 1 = true;
        float glow = 0.f;  ///< How much of its colour it shows regardless of the light.
    };

    std::vector<Vec3> points;
    std::vector<Corner> corners;
    std::vector<Face> faces;
    /// Plainer shapes that cast the shadow of the faces that do not cast their own, which leaves out fine detail.
    std::vector<Face> casters;
    Extent extent;
    /// The joint of the model that it moves with, or -1 for the model's root.
    int joint = -1;
    float opacity = 1.f;
};
static_assert(sizeof(Mesh::Corner) == 8 && sizeof(Mesh::Face) == 24);
static_assert(std::is_nothrow_move_constructible_v<Mesh>);

}  // namespace Engine
