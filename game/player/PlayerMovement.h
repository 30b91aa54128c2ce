#pragma once

#include "engine/input/PlayerInput.h"
#include "engine/physics/CharacterController.h"
#include "foundation/core/EventChannels.h"
#include "game/Game.h"

namespace Tarnwick {

/// Turns and walks the player on every physics step as the "Move" action says, along the world's axes. While he has a
/// look target he faces that instead of the way he goes.
class PlayerMovement final : public Component {
public:
    static void Describe(TypeBuilder<PlayerMovement>& type);

    Vec2 MoveDir() const { return _inputDirection; }
    bool IsMoving() const { return _inputDirection != Vec2(0.f); }
    /// In units a second, at full stick.
    float Speed() const { return _baseSpeed * _fixedBoostSpeed * _boost; }

    void SetInputActive(bool value) { _playerInput->SetMapEnabled(value); }
    void SwitchActionMap(bool toPlayer) { _playerInput->SwitchActionMap(toPlayer ? "Player" : "Minigames"); }
    void SetLookTarget(Ref<SceneObject> target) { _lookTarget = target; }
    void TeleportPlayerTo(Vec3 position);
    void SetRotation(Vec3 eulers) { Object().SetEulerAngles(eulers); }
    /// The lasting multiplier, from the speed stat. Setting it ends a passing one.
    void SetFixedSpeedBoost(float fixedSpeedMult);
    /// A passing multiplier, on top of the lasting one.
    void SetMovementBoost(float speedMult) { _boost = speedMult; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnMovementToggled(bool value) { SetInputActive(value); }
    void OnActionTriggered(const InputAction& action);
    void Turn();

    float _baseSpeed = 4.f;
    float _fallSpeed = 4.f;
    float _rotationSpeed = 10.f;
    Ref<BoolEventChannel> _movementToggleEventChannel;

    Ref<PlayerInput> _playerInput;
    Ref<CharacterController> _characterController;
    Vec2 _inputDirection{0.f};
    Ref<SceneObject> _lookTarget;
    float _fixedBoostSpeed = 1.f;
    float _boost = 1.f;
};

}  // namespace Tarnwick
