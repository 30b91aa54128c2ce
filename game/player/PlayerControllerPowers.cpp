/*
 * Gives the player timed powers and takes them away again. A Give method switches the power on,
 * shows it, and restarts that power's own timer, which waits and then calls the matching Remove
 * method. A Remove method may also be called early, because it stops the timer before it undoes
 * the power. The bottle works in two steps: GiveDrinkBottle shows it and triggers the animation,
 * and DrinkBottle applies the effect later.
 */
#include "game/player/PlayerController.h"
#include "game/utilities/AnimatorParameters.h"

namespace Tarnwick {

void PlayerController::GiveInvincibility(float seconds) {
    _isInvincible = true;
    _shieldEffect->SetActive(true);
    // A new shield replaces the running wait and does not add to it: 10 seconds given with 3 still
    // left end after 10, not 13.
    RestartRoutine(_shieldTimer, EndAfter(seconds, &PlayerController::RemoveInvincibility));
}

void PlayerController::RemoveInvincibility() {
    _shieldTimer.Stop();
    _isInvincible = false;
    _shieldEffect->SetActive(false);
}

void PlayerController::GiveBonusSpeed(float speedMultiplier, float duration) {
    _isSpedUp = true;
    _movement->SetMovementBoost(speedMultiplier);
    _speedupEffect->SetEmitting(true);
    RestartRoutine(_speedupTimer, EndAfter(duration, &PlayerController::RemoveBonusSpeed));
}

void PlayerController::RemoveBonusSpeed() {
    _speedupTimer.Stop();
    _isSpedUp = false;
    // 1 is the neutral factor. The lasting multiplier is kept apart in PlayerMovement and stays in
    // force.
    _movement->SetMovementBoost(1.f);
    _speedupEffect->SetEmitting(false);
}

void PlayerController::GiveSpecialWeapon(float duration) {
    Wield(true);
    RestartRoutine(_specialWeaponTimer, EndAfter(duration, &PlayerController::RemoveSpecialWeapon));
}

void PlayerController::RemoveSpecialWeapon() {
    _specialWeaponTimer.Stop();
    Wield(false);
}

void PlayerController::Wield(bool special) {
    _hasSpecialWeapon = special;
    _specialWeaponModel->SetActive(special);
    _baseWeaponModel->SetActive(!special);
    _weapon->ChangeWeapon(special ? _specialWeapon : _baseWeapon);
    // The effects must come from the model that is now shown, so this follows the same choice as
    // the lines above.
    _weapon->SetNewEffectController((special ? _specialWeaponModel : _baseWeaponModel)->Get<WeaponEffectController>());
}

void PlayerController::GiveDrinkBottle(Tarnwick::DrinkBottle::Type type) {
    _bottle->Object().SetActive(true);
    _bottle->SetType(type);
    _modelRefs->Animator().SetTrigger(AnimatorParameters::DrinkBottle);
}

void PlayerController::DrinkBottle() {
    // A reset has taken the bottle away, but a drinking clip already under way still reaches its moment.
    if (!_bottle->Object().ActiveSelf()) return;
    _bottle->ActivateEffect();
    _bottle->Object().SetActive(false);
}

Routine PlayerController::EndAfter(float seconds, void (PlayerController::*end)()) {
    co_await Seconds(seconds);
    (this->*end)();
}

}  // namespace Tarnwick
