/*
 * Measures volumes as a core box swollen by a radius, so that boxes, spheres and capsules share
 * the same code.
 */
#include "engine/physics/Volume.h"

#include "engine/physics/BulletShape.h"

namespace Engine {

Bounds Volume::GetBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each turned axis adds its share: a box of half size 1 turned by 45 degrees about y reaches
    // 1.41 along x.
    const Vec3 reach =
        glm::abs(axes[0]) * halfCore.x + glm::abs(axes[1]) * halfCore.y + glm::abs(axes[2]) * halfCore.z + radius;
    return {center - reach, center + reach};
}

Vec3 Volume::ClosestPoint(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    const Vec3 beyondCore = local - glm::clamp(local, -halfCore, halfCore);
    const float distance = glm::length(beyondCore);
    if (distance <= radius) return point;
    // Leaves the point `radius` away from the core: at distance 3 with radius 1 it moves back by
    // 2. Distance 0 has returned above, so nothing is divided by zero.
    return point - rotation * beyondCore * (1.f - radius / distance);
}

bool Volume::Overlaps(const Volume& other) const {
    if (IsSphere()) return other.DistanceTo(center) <= radius;
    if (other.IsSphere()) return DistanceTo(other.center) <= other.radius;
    // Most pairs are settled by where the centres are.
    if (other.DistanceTo(center) <= radius || DistanceTo(other.center) <= other.radius) return true;
    return SeparationOf(*this, other).distance <= 0.f;
}

}  // namespace Engine
