#pragma once

#include "game/props/Collectable.h"

namespace Tarnwick {

/// Appears only while the player is hurt.
class HealPowerup final : public Collectable {
public:
    static void Describe(TypeBuilder<HealPowerup>& type);

    bool CanBeSpawned() const override;

private:
    void OnPickedUp() override;

    int _healValue = 0;
};

class ShieldPowerup final : public CollectableUnique<ShieldPowerup> {
public:
    static void Describe(TypeBuilder<ShieldPowerup>& type);

private:
    void OnPickedUpUnique() override;

    float _invincibleTime = 0.f;
};

class SpeedupPowerup final : public CollectableUnique<SpeedupPowerup> {
public:
    static void Describe(TypeBuilder<SpeedupPowerup>& type);

private:
    void OnPickedUpUnique() override;

    float _speedupTime = 0.f;
    float _speedMultiplier = 1.f;
};

/// The axe, which the player swings for a while in place of his own weapon.
class SpecialWeapon final : public Collectable {
public:
    static void Describe(TypeBuilder<SpecialWeapon>& type);

private:
    void OnPickedUp() override;

    float _weaponDuration = 0.f;
};

}  // namespace Tarnwick
