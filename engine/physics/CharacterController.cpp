#include "engine/physics/CharacterController.h"

#include "engine/physics/BulletShape.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

constexpr int MaxPushes = 8;
constexpr float Tolerance = 0.0005f;

}  // namespace

void CharacterController::Describe(TypeBuilder<CharacterController>& type) {
    type.Base<CapsuleCollider>()
        .Field("slopeLimit", &CharacterController::_slopeLimit)
        .Check([](const CharacterController& controller) { return controller.Radius() > 0.f; },
               "radius must be above 0");
}

void CharacterController::Move(Vec3 displacement) {
    if (!IsActiveAndEnabled()) return;
    const Volume start = WorldVolume();
    if (start.IsBox()) return;  // Scaled to nothing.

    std::vector<Volume> solids;
    const Bounds reach = start.GetBounds().Expanded(glm::length(displacement) + start.radius);
    for (const ColliderProxy* proxy : ModuleOf<PhysicsWorld>().Near(reach, ColliderKinds::Solids)) {
        if (CanMeet(*proxy->collider) && !proxy->collider->Object().IsWithin(Object())) solids.push_back(proxy->volume);
    }

    // Sideways first: a body that had already sunk into the floor would take every seam in it for a wall.
    Volume body = start;
    Advance(body, Flat(displacement), solids);
    _isGrounded = false;
    Advance(body, Axis::Up * displacement.y, solids);
    if (SquaredDistance(body.center, start.center) > Tolerance * Tolerance) {
        Object().SetPosition(Object().Position() + body.center - start.center);
    }
}

void CharacterController::Advance(Volume& body, Vec3 displacement, const std::vector<Volume>& solids) {
    // In strides too short to carry the capsule's axis through a surface.
    const int strides = std::max(1, ToInt(std::ceil(2.f * glm::length(displacement) / body.radius)));
    for (int stride = 0; stride < strides; ++stride) {
        body.center += displacement / float(strides);
        PushOut(body, solids);
    }
}

void CharacterController::PushOut(Volume& body, const std::vector<Volume>& solids) {
    const float floorSteepness = std::cos(glm::radians(_slopeLimit));
    for (int push = 0; push < MaxPushes; ++push) {
        Separation deepest{-Tolerance, Vec3(0.f)};
        for (const Volume& solid : solids) {
            const Separation separation = SeparationOf(body, solid);
            if (separation.distance < deepest.distance) deepest = separation;
        }
        if (deepest.normal == Vec3(0.f)) return;

        if (deepest.normal.y >= floorSteepness) {
            body.center.y -= deepest.distance / deepest.normal.y;  // Straight up, or it would creep downhill.
            _isGrounded = true;
        } else if (deepest.normal.y > 0.f) {
            const Vec3 sideways = Flat(deepest.normal);  // Level, or it would climb what is too steep.
            body.center -= sideways * (deepest.distance / SquaredLength(sideways));
        } else {
            body.center -= deepest.normal * deepest.distance;
        }
    }
}

}  // namespace Engine
