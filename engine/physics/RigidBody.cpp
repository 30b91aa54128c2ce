/*
 * Decides whether a collider takes part in the simulation as a loose body. `Apply` reads the
 * frozen and enabled state and releases or freezes the proxy. It runs when the body or its
 * collider is enabled, when the body is disabled and when the frozen flag changes, so the two
 * components may be enabled in either order.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Time.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Interpolated.h"

namespace Engine {

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
    type.Field("mass", &RigidBody::_mass)
        .Field("frozen", &RigidBody::_frozen)
        .Check([](const RigidBody& body) { return body._mass > 0.f; }, "mass must be above 0");
}

void RigidBody::OnCreate() {
    _collider = Object().Get<Collider>();
    _collider->_body = *this;
}

void RigidBody::OnEnable() {
    Apply();
}

void RigidBody::OnDisable() {
    Apply();
}

void RigidBody::SetFrozen(bool frozen) {
    if (std::exchange(_frozen, frozen) != frozen) Apply();
}

void RigidBody::AddExplosionForce(float force, Vec3 point, float radius) {
    if (!IsLoose()) return;
    auto& world = ModuleOf<PhysicsWorld>();
    ColliderProxy& proxy = *_collider->_proxy;
    world.Refresh(proxy);
    const Vec3 away = proxy.volume.center - point;
    const Vec3 direction = away == Vec3(0.f) ? Axis::Up : Normalized(away);
    // Falls off linearly: force 100 and radius 4 give 75 at distance 1, and 0 from distance 4 on.
    const float strength = force * Clamp01(1.f - glm::length(away) / radius);
    world.GetDynamics().ApplyImpulse(proxy, direction * strength * Time::PhysicsStep, proxy.volume.ClosestPoint(point));
}

bool RigidBody::IsLoose() const {
    return !_frozen && IsActiveAndEnabled() && _collider && _collider->_proxy;
}

void RigidBody::Apply() {
    if (auto* smoothing = Object().Find<Interpolated>()) smoothing->SetEnabled(!_frozen);
    if (!_collider || !_collider->_proxy) return;
    auto& world = ModuleOf<PhysicsWorld>();
    ColliderProxy& proxy = *_collider->_proxy;
    if (IsLoose()) {
        // Release builds the body from the proxy's volume, so that has to be up to date first.
        world.Refresh(proxy);
        world.GetDynamics().Release(proxy, _mass);
    } else {
        world.Freeze(proxy);
    }
}

}  // namespace Engine
