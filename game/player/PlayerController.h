#pragma once

#include "engine/rendering/TrailRenderer.h"
#include "game/bricks/BrickCarrier.h"
#include "game/player/PlayerModelRefs.h"
#include "game/player/PlayerMovement.h"
#include "game/props/DrinkBottle.h"
#include "game/stats/StatType.h"
#include "game/weapons/WeaponController.h"

namespace Tarnwick {

class ItemShopData;
class UIHealthBar;

/// The hero: his health, his timed powers, the weapon and skin he wears, and the bricks he carries. He outlasts the
/// levels, each of which resets him. A power that is given again starts its time afresh.
class PlayerController final : public BrickCarrier {
public:
    static void Describe(TypeBuilder<PlayerController>& type);

    PlayerController() : BrickCarrier(Stacking::PickUpThenCount) {}

    int Hp() const { return _hp; }
    int MaxHp() const { return _maxHealth; }
    bool IsAlive() const { return _hp > 0; }
    bool HasFullHealth() const { return _hp == _maxHealth; }
    bool IsAttacking() const { return _isAttacking; }
    bool IsInvincible() const { return _isInvincible; }
    bool HasSpecialWeapon() const { return _hasSpecialWeapon; }
    bool IsSpedUp() const { return _isSpedUp; }
    Ref<ItemShopData> WeaponEquipped() const { return _weaponEquipped; }
    Ref<ItemShopData> SkinEquipped() const { return _skinEquipped; }
    PlayerModelRefs& ModelReferences() const { return *_modelRefs; }
    PlayerMovement& Movement() const { return *_movement; }

    /// Ignored while he is dead or invincible.
    void InflictDamage(int damage);
    /// Ignored while he is dead, and for a negative amount.
    void AddHp(int hpAdded);
    /// No shield helps against this.
    void Kill();

    void GiveInvincibility(float seconds);
    void GiveBonusSpeed(float speedMultiplier, float duration);
    void GiveSpecialWeapon(float duration);
    /// It takes effect when the drinking clip says so.
    void GiveDrinkBottle(Tarnwick::DrinkBottle::Type type);

    /// Neither stores the choice.
    void EquipFlavorWeapon(Ref<ItemShopData> shopWeaponData);
    void ChangeSkin(Ref<ItemShopData> skin);

    /// Alive, at full health, empty-handed and without powers.
    void ResetState();
    void ResetToPosition(Vec3 pos);
    void SetMovement(bool active) { _movement->SetInputActive(active); }

    Event<> DiedEvent;
    Event<> ChangedSkinEvent;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    SceneObject& CarryPoint() const override { return _modelRefs->BrickPoint(); }

    void SetHp(int hp);
    void OnDeath();
    void OnStatLeveledUp(StatType type);
    void StartAttacking(EnemyBehaviour& enemy);
    void StopAttacking();
    void DoAttack();
    void DrinkBottle();
    void ListenToModel();

    Routine EndAfter(float seconds, void (PlayerController::*end)());
    void RemoveInvincibility();
    void RemoveBonusSpeed();
    void RemoveSpecialWeapon();
    void Wield(bool special);

    void EquipStoredItems();

    Ref<WeaponController> _weapon;
    Ref<PlayerModelRefs> _modelRefs;
    Ref<SceneObject> _modelParent;
    Ref<UIHealthBar> _healthBar;
    Ref<SceneObject> _shieldEffect;
    Ref<TrailRenderer> _speedupEffect;
    Ref<Tarnwick::DrinkBottle> _bottle;
    Ref<SceneObject> _baseWeaponPos;
    Ref<SceneObject> _specialWeaponPos;
    Ref<SceneObject> _baseWeaponModel;
    Ref<SceneObject> _specialWeaponModel;
    Ref<ItemShopData> _baseWeaponShopData;
    Ref<ItemShopData> _baseSkinShopData;
    Ref<WeaponData> _baseWeapon;
    Ref<WeaponData> _specialWeapon;

    int _maxHealth = 1;
    int _hp = 1;
    bool _isAttacking = false;
    bool _isInvincible = false;
    bool _hasSpecialWeapon = false;
    bool _isSpedUp = false;
    Ref<PlayerMovement> _movement;
    Ref<ItemShopData> _skinEquipped;
    Ref<ItemShopData> _weaponEquipped;
    RoutineHandle _shieldTimer;
    RoutineHandle _speedupTimer;
    RoutineHandle _specialWeaponTimer;
};

}  // namespace Tarnwick
