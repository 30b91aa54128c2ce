/*
 * Turns the player's input into motion. The input handler only stores the latest direction, and
 * each physics step then turns the body and moves the character controller.
 */
#include "game/player/PlayerMovement.h"

namespace Tarnwick {

void PlayerMovement::Describe(TypeBuilder<PlayerMovement>& type) {
    type.Field("baseSpeed", &PlayerMovement::_baseSpeed)
        .Field("fallSpeed", &PlayerMovement::_fallSpeed)
        .Field("rotationSpeed", &PlayerMovement::_rotationSpeed)
        .Field("movementToggleEventChannel", &PlayerMovement::_movementToggleEventChannel, Required{});
}

void PlayerMovement::TeleportPlayerTo(Vec3 position) {
    // The controller stays enabled, so that the zones he was standing in hear that he has left.
    Object().SetPosition(position);
}

void PlayerMovement::SetFixedSpeedBoost(float fixedSpeedMult) {
    _fixedBoostSpeed = fixedSpeedMult;
    _boost = 1.f;
}

void PlayerMovement::OnCreate() {
    _playerInput = Object().Get<PlayerInput>();
    _characterController = Object().Get<CharacterController>();
}

void PlayerMovement::OnEnable() {
    ListenWhileEnabled(_playerInput->ActionTriggered, &PlayerMovement::OnActionTriggered);
    ListenWhileEnabled(_movementToggleEventChannel->Event, &PlayerMovement::OnMovementToggled);
}

void PlayerMovement::OnPhysicsStep() {
    Turn();
    // With a base speed of 4, a lasting boost of 1.5 and a passing one of 2, full stick gives 12
    // units a second.
    const Vec2 velocity = _inputDirection * Speed();
    // The stick's y becomes the world's z. The fall is a constant speed, applied on every step.
    _characterController->Move(Vec3(velocity.x, -_fallSpeed, velocity.y) * Time::PhysicsStep);
}

void PlayerMovement::OnActionTriggered(const InputAction& action) {
    // The direction holds until the next "Move" action, so he walks on between events.
    if (action.name == "Move") _inputDirection = action.value;
}

void PlayerMovement::Turn() {
    if (_lookTarget) {
        // Using his own height for the target keeps him from tilting up or down.
        Object().LookAt(Flat(_lookTarget->Position()) + Axis::Up * Object().Position().y);
    } else if (IsMoving()) {
        const Quat heading = LookRotation({_inputDirection.x, 0.f, _inputDirection.y});
        // At a rotation speed of 10 and a step of 0.02 seconds he covers a fifth of the remaining
        // turn. The clamp prevents overshooting.
        Object().SetRotation(glm::slerp(Object().Rotation(), heading, Clamp01(_rotationSpeed * Time::PhysicsStep)));
    }
}

}  // namespace Tarnwick
