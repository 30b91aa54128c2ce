#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0.f};
    Vec3 normal{0.f};
    float distance = 0.f;
};

/// Questions about the enabled colliders, as they stand at this moment.
namespace Physics {

/// Solids and triggers alike, in the order in which they were enabled.
std::vector<Collider*> Overlap(const Volume& volume, LayerMask layers = LayerMask::All());
inline std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All()) {
    return Overlap(Volume::Sphere(center, radius), layers);
}

/// The first solid on the way from one point to the other, not counting any that the ray starts in.
std::optional<RaycastHit> Raycast(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All());

}  // namespace Physics

void RegisterPhysicsTypes();

}  // namespace Engine
