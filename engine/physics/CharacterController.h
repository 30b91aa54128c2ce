#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// An upright capsule that walks: it slides along the solids in its way, stands on slopes up to its limit, rides over
/// kerbs of about a third of its radius, and works its way out of a solid that appears around it. It has no gravity of
/// its own; the caller moves it down.
class CharacterController final : public CapsuleCollider {
public:
    static void Describe(TypeBuilder<CharacterController>& type);

    /// Moves the object as far as it can go. Nothing while disabled.
    void Move(Vec3 displacement);
    /// Whether the last move ended on a floor.
    bool IsGrounded() const { return _isGrounded; }

private:
    void Advance(Volume& body, Vec3 displacement, const std::vector<Volume>& solids);
    void PushOut(Volume& body, const std::vector<Volume>& solids);

    float _slopeLimit = 50.f;
    bool _isGrounded = false;
};

}  // namespace Engine
