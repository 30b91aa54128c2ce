#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/rendering/MeshRenderer.h"
#include "game/bricks/BrickCommonData.h"
#include "game/utilities/PlayerInteractionZone.h"

namespace Tarnwick {

/// One place in a wall, and the brick that fills it. That is on the wall, flying or gone; while it flies, the player
/// has a few seconds to catch it and gets a loose brick for it.
class WallBrick final : public Component {
public:
    static void Describe(TypeBuilder<WallBrick>& type);

    Vec3 WallPosition() const { return _wallPos; }
    Vec3 WallRotation() const { return ToEuler(_wallRot); }
    bool IsOnWall() const { return _isOnWall; }

    void LockOnWall();
    void UnlockFromWallAndPush(float explosionForce, Vec3 explosionPoint);
    void UnlockFromWallAndDisappear();
    void Disappear();

private:
    void OnCreate() override;
    void OnPlayerEntered();
    Routine Fly();
    void SetPresent(bool present);

    Ref<MeshRenderer> _meshRenderer;
    Ref<PlayerInteractionZone> _iZone;
    Ref<BrickCommonData> _data;
    Ref<RigidBody> _rb;

    Vec3 _wallPos{0.f};
    Quat _wallRot;
    bool _isOnWall = false;
    RoutineHandle _flying;
};

}  // namespace Tarnwick
