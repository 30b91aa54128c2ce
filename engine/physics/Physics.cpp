/*
 * Answers overlap and ray queries by asking the physics world for the colliders near the bounds,
 * then filtering them by layer and testing their volumes. The world refreshes its proxies for each
 * query, so a move made just before it counts.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BulletShape.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

std::vector<Collider*> Physics::Overlap(const Volume& volume, LayerMask layers) {
    std::vector<Collider*> found;
    for (const ColliderProxy* proxy : ModuleOf<PhysicsWorld>().Near(volume.GetBounds(), ColliderKinds::All)) {
        if (layers.Contains(proxy->layer) && volume.Overlaps(proxy->volume)) found.push_back(proxy->collider);
    }
    return found;
}

std::optional<RaycastHit> Physics::Raycast(Vec3 from, Vec3 to, LayerMask layers) {
    std::optional<RaycastHit> first;
    const Bounds bounds{glm::min(from, to), glm::max(from, to)};
    for (const ColliderProxy* proxy : ModuleOf<PhysicsWorld>().Near(bounds, ColliderKinds::Solids)) {
        if (!layers.Contains(proxy->layer)) continue;
        const auto hit = CastRay(proxy->volume, from, to);
        // Candidates come in the order of enabling and a tie keeps the earlier one, so at equal
        // distances the collider enabled first wins.
        if (!hit || (first && first->distance <= hit->distance)) continue;
        first = hit;
        first->collider = proxy->collider;
    }
    return first;
}

void RegisterPhysicsTypes() {
    Types::Register<Collider, BoxCollider, SphereCollider, CapsuleCollider, CharacterController, RigidBody>();
}

}  // namespace Engine
