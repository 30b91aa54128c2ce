/*
 * Keeps a building's health and tells of its fall and its return. Damage, setting and destruction
 * each work out a value, and `ChangeHealth` stores it, calls the derived class's hook and updates
 * the bar. The events follow after that, so listeners find the new state in place.
 */
#include "game/buildings/AbstractBuilding.h"

#include "engine/physics/Collider.h"
#include "game/hud/widgets/UIHealthBar.h"
#include "game/utilities/Tags.h"

namespace Tarnwick {

void AbstractBuilding::Describe(TypeBuilder<AbstractBuilding>& type) {
    using Self = AbstractBuilding;
    type.Field("maxHealth", &Self::_maxHealth)
        .Field("brickHealth", &Self::_brickHealth)
        .Field("healthBar", &Self::_healthBar)
        .Field("isRepairable", &Self::_isRepairable)
        .Check([](const Self& self) { return self._maxHealth > 0 && self._brickHealth > 0; },
               "maxHealth and brickHealth must be at least 1");
}

AbstractBuilding* AbstractBuilding::OfInteractArea(const Collider& collider) {
    const SceneObject* parent = collider.Object().Parent();
    return parent && collider.HasTag(Tags::BuildingInteractArea) ? parent->Find<AbstractBuilding>() : nullptr;
}

void AbstractBuilding::InflictDamage(int damage) {
    if (!IsAlive()) return;
    // With 10 health left, a hit of 25 gives 0 and not -15.
    ChangeHealth(std::clamp(_hp - damage, 0, _maxHealth));
    if (!IsAlive()) DestroyedEvent.Raise();
}

void AbstractBuilding::SetHealth(int health) {
    // Goes through `Destroy`, so the fall is reported and the final hook runs.
    if (health <= 0) return Destroy();
    const bool wasAlive = IsAlive();
    ChangeHealth(std::min(health, _maxHealth));
    if (!wasAlive) RebuiltEvent.Raise();
}

void AbstractBuilding::Destroy() {
    if (!IsAlive()) return;
    ChangeHealth(0);
    DestroyedEvent.Raise();
    OnPostDestroyedEvent();
}

void AbstractBuilding::SetNewMaxHealth(int newMaxHealth) {
    // At 60 of 100, a new maximum of 150 gives 110, as 40 are still missing. A new maximum of 30
    // would give -10, which is raised to 1.
    const int missing = _maxHealth - _hp;
    _maxHealth = newMaxHealth;
    if (_healthBar) _healthBar->SetMaxHealth(float(_maxHealth), true);
    SetHealth(std::max(1, _maxHealth - missing));
}

void AbstractBuilding::GiveBrick(Brick&) {
    if (!_isRepairable) return EngineLog::Error("Trying to give a brick to a building which is not repairable!");
    EngineLog::Error("GiveBrick is not implemented for {}", Type().ShortName());
}

void AbstractBuilding::OnCreate() {
    _hp = _maxHealth;
}

void AbstractBuilding::OnStart() {
    if (_healthBar) _healthBar->SetMaxHealth(float(_maxHealth), true);
}

void AbstractBuilding::ChangeHealth(int health) {
    // The hook gets the old health as its argument and already finds the new one in `_hp`.
    OnHealthChanged(std::exchange(_hp, health));
    if (_healthBar) _healthBar->SetHealth(float(_hp));
}

}  // namespace Tarnwick
