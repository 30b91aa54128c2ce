/*
 * Turns the centre, size and radius that content sets into world-space volumes, and ties each
 * enabled collider to a proxy in the physics world. Enabling asks the world for the proxy and
 * disabling gives it back, so a null `_proxy` means that physics does not know the collider. A
 * change of size only marks the proxy; the world measures it again at its next refresh.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("center", &Collider::_center)
        .Field("isTrigger", &Collider::_isTrigger)
        .Field("collidesWith", &Collider::_collidesWith);
}

void Collider::OnEnable() {
    _proxy = &ModuleOf<PhysicsWorld>().Add(*this);
    // Needs `_proxy` to be set already, since the body's Apply returns early without one.
    if (_body) _body->Apply();
}

void Collider::OnDisable() {
    if (_proxy) ModuleOf<PhysicsWorld>().Remove(*std::exchange(_proxy, nullptr));
}

void Collider::ShapeChanged() {
    if (_proxy) _proxy->isStale = true;
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::_size);
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    ShapeChanged();
}

Volume BoxCollider::WorldVolume() const {
    return Volume::Box(Object().TransformPoint(Center()), glm::abs(_size * Object().WorldScale()) * 0.5f,
                       Object().Rotation());
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::_radius);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    return Volume::Sphere(Object().TransformPoint(Center()), _radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>().Field("radius", &CapsuleCollider::_radius).Field("height", &CapsuleCollider::_height);
}

Volume CapsuleCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    const float radius = _radius * std::max(scale.x, scale.z);
    // Half the scaled height less the cap: height 2 and radius 0.5 give 0.5. Height 0.6 would give
    // -0.2, which the clamp turns into a plain sphere of radius 0.5.
    const float halfLine = std::max(0.f, _height * scale.y * 0.5f - radius);
    return {Object().TransformPoint(Center()), Object().Rotation(), Vec3(0.f, halfLine, 0.f), radius};
}

}  // namespace Engine
