#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A box along the world's axes.
struct Bounds {
    Bounds Expanded(float margin) const { return {min - margin, max + margin}; }

    Vec3 min{0.f};
    Vec3 max{0.f};
};

/// A box, a sphere or a capsule in world space: all the points within `radius` of a core box. A box has no radius,
/// a sphere's core is a point, and a capsule's is a line along its own y axis.
struct Volume {
    static Volume Box(Vec3 center, Vec3 halfSize, Quat rotation = Quat()) { return {center, rotation, halfSize, 0.f}; }
    static Volume Sphere(Vec3 center, float radius) { return {center, Quat(), Vec3(0.f), radius}; }

    bool IsBox() const { return radius <= 0.f; }
    bool IsSphere() const { return !IsBox() && halfCore == Vec3(0.f); }

    Bounds GetBounds() const;
    /// A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const;
    float DistanceTo(Vec3 point) const { return glm::distance(point, ClosestPoint(point)); }
    bool Overlaps(const Volume& other) const;

    Vec3 center{0.f};
    Quat rotation;
    Vec3 halfCore{0.f};
    float radius = 0.f;
};

}  // namespace Engine
