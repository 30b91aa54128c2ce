#pragma once

#include "game/Game.h"

namespace Tarnwick {

class Brick;
class UIHealthBar;

/// Anything besides the player that enemies attack. Its health stays between 0 and its maximum.
class AbstractBuilding : public Component {
public:
    static void Describe(TypeBuilder<AbstractBuilding>& type);

    /// The building that the collider is the interaction area of; null for any other collider.
    static AbstractBuilding* OfInteractArea(const Collider& collider);

    int Hp() const { return _hp; }
    int MaxHealth() const { return _maxHealth; }
    bool IsAlive() const { return _hp > 0; }
    bool IsRepairable() const { return _isRepairable; }
    virtual bool NeedsRepair() const { return _isRepairable && _hp < _maxHealth; }

    void InflictDamage(int damage);
    void SetHealth(int health);
    /// Unlike a fall by damage, this ends with `OnPostDestroyedEvent`.
    void Destroy();
    /// Keeps the missing health, but never destroys the building.
    void SetNewMaxHealth(int newMaxHealth);
    virtual void GiveBrick(Brick& brick);

    Event<> DestroyedEvent;
    Event<> RebuiltEvent;

protected:
    void OnCreate() override;
    void OnStart() override;

    int _maxHealth = 100;
    int _brickHealth = 4;
    int _hp = 0;

private:
    virtual void OnHealthChanged(int prevHp) = 0;
    virtual void OnPostDestroyedEvent() = 0;
    void ChangeHealth(int health);

    Ref<UIHealthBar> _healthBar;
    bool _isRepairable = false;
};

}  // namespace Tarnwick
