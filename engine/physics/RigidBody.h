#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// Lets the collider of its object fall, tumble and be pushed. A frozen body is constrained in all motion and rotation
/// and costs no more than a plain collider; so is one whose collider is disabled. An `Interpolated` on the same object
/// runs only while the body is not frozen.
class RigidBody final : public Component {
public:
    static void Describe(TypeBuilder<RigidBody>& type);

    bool IsFrozen() const { return _frozen; }
    /// Freezing also takes away its speed.
    void SetFrozen(bool frozen);

    /// Pushes it away from a point for one physics step. The force, in newtons, fades to nothing at `radius`, and acts
    /// on the nearest part of the body, which sets it spinning.
    void AddExplosionForce(float force, Vec3 point, float radius);

private:
    friend class Collider;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool IsLoose() const;
    void Apply();

    float _mass = 1.f;
    bool _frozen = false;
    Ref<Collider> _collider;
};

}  // namespace Engine
