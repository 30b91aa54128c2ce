/*
 * Turns each pickup into one call on the player that GameManager holds, passing on the amounts and
 * times set in the described fields; no timer or state is kept here.
 */
#include "game/props/Powerups.h"

#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"

namespace Tarnwick {

void HealPowerup::Describe(TypeBuilder<HealPowerup>& type) {
    type.Base<Collectable>()
        .Field("healValue", &HealPowerup::_healValue, Required{})
        .Check([](const HealPowerup& powerup) { return powerup._healValue >= 0; }, "healValue must not be negative");
}

bool HealPowerup::CanBeSpawned() const {
    // Health is read anew on each call, so the answer can change between two calls.
    return !GameManager::Instance()->Player().HasFullHealth();
}

void HealPowerup::OnPickedUp() {
    GameManager::Instance()->Player().AddHp(_healValue);
}

void ShieldPowerup::Describe(TypeBuilder<ShieldPowerup>& type) {
    type.Base<Collectable>().Field("invincibleTime", &ShieldPowerup::_invincibleTime, Required{});
}

void ShieldPowerup::OnPickedUpUnique() {
    GameManager::Instance()->Player().GiveInvincibility(_invincibleTime);
}

void SpeedupPowerup::Describe(TypeBuilder<SpeedupPowerup>& type) {
    type.Base<Collectable>()
        .Field("speedupTime", &SpeedupPowerup::_speedupTime, Required{})
        .Field("speedMultiplier", &SpeedupPowerup::_speedMultiplier, Required{});
}

void SpeedupPowerup::OnPickedUpUnique() {
    // The multiplier goes first, the reverse of the field order above; both are floats, so a swap
    // would still compile.
    GameManager::Instance()->Player().GiveBonusSpeed(_speedMultiplier, _speedupTime);
}

void SpecialWeapon::Describe(TypeBuilder<SpecialWeapon>& type) {
    type.Base<Collectable>().Field("weaponDuration", &SpecialWeapon::_weaponDuration, Required{});
}

void SpecialWeapon::OnPickedUp() {
    GameManager::Instance()->Player().GiveSpecialWeapon(_weaponDuration);
}

}  // namespace Tarnwick
