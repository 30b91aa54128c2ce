#pragma once

#include <map>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletShape.h"
#include "engine/physics/ColliderIndex.h"

namespace Engine {

/// The simulation of loose rigid bodies. It holds only them and the solids that they have come near, so the rest of
/// the level, frozen bodies included, costs it nothing.
class Dynamics {
public:
    Dynamics();
    Dynamics(const Dynamics&) = delete;
    Dynamics& operator=(const Dynamics&) = delete;
    ~Dynamics();

    /// Lets the collider fall, from rest. Nothing when it is loose already.
    void Release(ColliderProxy& proxy, float mass);
    /// Pushes a loose collider at a point in world space.
    void ApplyImpulse(const ColliderProxy& proxy, Vec3 impulse, Vec3 point);
    /// The scene has moved or resized the collider. A loose one goes on from there.
    void Displace(ColliderProxy& proxy);
    void Forget(const ColliderProxy& proxy);

    bool HasLooseBodies() const { return _looseCount > 0; }
    /// Moves the objects of the loose colliders by one physics step, and returns those colliders.
    std::vector<ColliderProxy*> Step(const ColliderIndex& index);

private:
    struct Body {
        Body(ColliderProxy& proxy, float mass);

        ColliderProxy& proxy;
        BulletShape shape;
        btRigidBody rigid;
    };
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    Body& Admit(ColliderProxy& proxy, float mass);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    // Bullet's tree broadphase balances itself by addresses, which would change the order of the contacts.
    btAxisSweep3 _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    PairFilter _filter;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    std::map<std::uint64_t, Body> _bodies;
    int _looseCount = 0;
};

}  // namespace Engine
