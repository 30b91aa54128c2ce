/*
 * Runs Bullet for the loose bodies, keyed by proxy serial so that they are walked in the order of
 * enabling. A step first admits the solids near each loose body with mass 0, then simulates, then
 * writes the poses back to the scene objects. Admitted solids stay until they are displaced or
 * forgotten. Bodies hold references to their proxies, so a proxy must be forgotten here before it
 * is destroyed.
 */
#include "engine/physics/Dynamics.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr float Gravity = 9.81f;
constexpr float WorldReach = 500.f;
/// The world holds only the loose bodies and the solids near them, a few dozen in the busiest match; each place is
/// kept from the start.
constexpr int MaxBodies = 4096;
constexpr float Friction = 0.8f;
constexpr float ContactReach = 0.1f;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

btRigidBody::btRigidBodyConstructionInfo BodyInfo(BulletShape& shape, float mass) {
    btVector3 inertia(0.f, 0.f, 0.f);
    if (mass > 0.f) shape.Get()->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.Get(), inertia);
    info.m_startWorldTransform = shape.Pose();
    info.m_friction = Friction;
    return info;
}

}  // namespace

Dynamics::Body::Body(ColliderProxy& proxy, float mass)
    : proxy(proxy), shape(proxy.volume), rigid(BodyInfo(shape, mass)) {
    rigid.setUserPointer(proxy.collider);
    // A sleeping body would not notice that what it lies on has gone.
    if (mass > 0.f) rigid.setActivationState(DISABLE_DEACTIVATION);
}

bool Dynamics::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto& first = *static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto& second = *static_cast<const btCollisionObject*>(b->m_clientObject);
    if (first.isStaticObject() && second.isStaticObject()) return false;
    return static_cast<Collider*>(first.getUserPointer())->CanMeet(*static_cast<Collider*>(second.getUserPointer()));
}

Dynamics::Dynamics()
    : _configuration(SmallPools()),
      _broadphase(ToBullet(Vec3(-WorldReach)), ToBullet(Vec3(WorldReach)), MaxBodies, nullptr, true) {
    _world.setGravity({0.f, -Gravity, 0.f});
    _world.setForceUpdateAllAabbs(false);
    _world.getPairCache()->setOverlapFilterCallback(&_filter);
}

Dynamics::~Dynamics() {
    // `_bodies` is destroyed before `_world`, which would otherwise be left with pointers to dead
    // bodies.
    for (auto& [serial, body] : _bodies) _world.removeRigidBody(&body.rigid);
}

void Dynamics::Release(ColliderProxy& proxy, float mass) {
    const auto found = _bodies.find(proxy.serial);
    if (found != _bodies.end() && !found->second.rigid.isStaticObject()) return;
    Forget(proxy);
    Admit(proxy, mass);
}

void Dynamics::ApplyImpulse(const ColliderProxy& proxy, Vec3 impulse, Vec3 point) {
    // Bullet takes the point relative to the body's centre. `at` throws if the collider is not in
    // the simulation.
    _bodies.at(proxy.serial).rigid.applyImpulse(ToBullet(impulse), ToBullet(point - proxy.volume.center));
}

void Dynamics::Displace(ColliderProxy& proxy) {
    const auto found = _bodies.find(proxy.serial);
    if (found == _bodies.end()) return;
    // Mass and speeds are copied out first, as Forget destroys the body that `old` refers to. The
    // body is built anew because its shape is made from the volume, which may have another size
    // now.
    const btRigidBody& old = found->second.rigid;
    const float mass = old.getMass();
    const btVector3 velocity = old.getLinearVelocity();
    const btVector3 spin = old.getAngularVelocity();
    Forget(proxy);
    // A solid is not put back here; the next step admits it again if a loose body is near.
    if (mass <= 0.f) return;
    btRigidBody& renewed = Admit(proxy, mass).rigid;
    renewed.setLinearVelocity(velocity);
    renewed.setAngularVelocity(spin);
}

void Dynamics::Forget(const ColliderProxy& proxy) {
    const auto found = _bodies.find(proxy.serial);
    if (found == _bodies.end()) return;
    if (!found->second.rigid.isStaticObject()) --_looseCount;
    _world.removeRigidBody(&found->second.rigid);
    _bodies.erase(found);
}

std::vector<ColliderProxy*> Dynamics::Step(const ColliderIndex& index) {
    // Gathered before the admissions below add to the map. The pointers stay valid, since
    // inserting into a std::map does not move its elements.
    std::vector<Body*> loose;
    for (auto& [serial, body] : _bodies) {
        if (!body.rigid.isStaticObject()) loose.push_back(&body);
    }
    for (const Body* body : loose) {
        const float reach = body->rigid.getLinearVelocity().length() * Time::PhysicsStep + ContactReach;
        for (ColliderProxy* solid : index.Near(body->proxy.volume.GetBounds().Expanded(reach), ColliderKinds::Solids)) {
            if (solid->collider->CanMeet(*body->proxy.collider) && !_bodies.contains(solid->serial)) Admit(*solid, 0.f);
        }
    }

    // With 0 substeps Bullet advances by the given time in one go and carries no remainder over.
    _world.stepSimulation(Time::PhysicsStep, 0);

    std::vector<ColliderProxy*> moved;
    for (const Body* body : loose) {
        const Collider& collider = *body->proxy.collider;
        const btTransform& pose = body->rigid.getWorldTransform();
        const Quat rotation = FromBullet(pose.getRotation());
        // The pose is that of the collider's centre, so the scaled and turned offset is taken off
        // to get the object's place. An unturned centre of (0, 1, 0) at scale 2, with the pose at
        // height 5, puts the object at height 3.
        const Vec3 centerOffset = rotation * (collider.Center() * collider.Object().WorldScale());
        collider.Object().SetPositionAndRotation(FromBullet(pose.getOrigin()) - centerOffset, rotation);
        moved.push_back(&body->proxy);
    }
    return moved;
}

Dynamics::Body& Dynamics::Admit(ColliderProxy& proxy, float mass) {
    // Callers make sure that the serial is absent, or the old body would be added to the world
    // twice.
    Body& body = _bodies.try_emplace(proxy.serial, proxy, mass).first->second;
    _world.addRigidBody(&body.rigid);
    if (mass > 0.f) ++_looseCount;
    return body;
}

}  // namespace Engine
