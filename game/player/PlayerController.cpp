/*
 * Runs the hero's life cycle: stats set his limits, weapon events start and stop his attack, and
 * the model's clip events deal the blow or serve the drink. Health changes pass through SetHp,
 * which keeps the bar in step and leads to OnDeath at 0. OnCreate fills in the stats, OnStart then
 * dresses him in the stored items, and ResetState undoes what a death or a running power has left
 * behind.
 */
#include "game/player/PlayerController.h"

#include "game/core/GameManager.h"
#include "game/hud/widgets/UIHealthBar.h"
#include "game/props/Collectable.h"
#include "game/shop/ItemShopData.h"
#include "game/stats/PlayerStatsData.h"
#include "game/utilities/AnimatorParameters.h"
#include "game/utilities/Tags.h"

namespace Tarnwick {

void PlayerController::Describe(TypeBuilder<PlayerController>& type) {
    using Self = PlayerController;
    // After the game manager has loaded the stats, and after his skin knows its parts.
    type.Base<BrickCarrier>()
        .CallbackOrder(2)
        .Field("weapon", &Self::_weapon, Required{})
        .Field("modelRefs", &Self::_modelRefs, Required{})
        .Field("modelParent", &Self::_modelParent, Required{})
        .Field("healthBar", &Self::_healthBar, Required{})
        .Field("shieldEffect", &Self::_shieldEffect, Required{})
        .Field("speedupEffect", &Self::_speedupEffect, Required{})
        .Field("bottle", &Self::_bottle, Required{})
        .Field("baseWeaponPos", &Self::_baseWeaponPos, Required{})
        .Field("specialWeaponPos", &Self::_specialWeaponPos, Required{})
        .Field("baseWeaponModel", &Self::_baseWeaponModel, Required{})
        .Field("specialWeaponModel", &Self::_specialWeaponModel, Required{})
        .Field("baseWeaponShopData", &Self::_baseWeaponShopData, Required{})
        .Field("baseSkinShopData", &Self::_baseSkinShopData, Required{})
        .Field("baseWeapon", &Self::_baseWeapon, Required{})
        .Field("specialWeapon", &Self::_specialWeapon, Required{});
}

void PlayerController::InflictDamage(int damage) {
    if (IsAlive() && !_isInvincible) SetHp(_hp - damage);
}

void PlayerController::AddHp(int hpAdded) {
    // The amount is capped before the addition so that a huge one cannot overflow the sum: 3 of 10
    // health plus 2147483647 becomes 13, which SetHp cuts to 10.
    if (IsAlive() && hpAdded >= 0) SetHp(_hp + std::min(hpAdded, _maxHealth));
}

void PlayerController::Kill() {
    if (IsAlive()) SetHp(0);
}

void PlayerController::ResetState() {
    RemoveBricks(BricksCarried());
    // An upgraded maximum goes to the bar too: under the old one the bar would read full while he is hurt.
    _healthBar->SetMaxHealth(float(_maxHealth), true);
    // Writes the health directly, without the IsAlive test of AddHp, which would turn a dead hero
    // away.
    SetHp(_maxHealth);
    StopAttacking();
    RemoveBonusSpeed();
    RemoveSpecialWeapon();
    RemoveInvincibility();
    // The bottle goes with the rest, so that a drink half drunk is not served; and a fall still to be played (he was
    // killed again while lying down) must not throw him back down once he is up.
    _bottle->Object().SetActive(false);
    _weapon->ForceClearEnemiesInArea();
    // Gives back the input that OnDeath took away.
    SetMovement(true);
    _modelRefs->Animator().ResetTrigger(AnimatorParameters::Die);
    _modelRefs->Animator().SetTrigger(AnimatorParameters::Reset);
}

void PlayerController::ResetToPosition(Vec3 pos) {
    _movement->TeleportPlayerTo(pos);
    _movement->SetRotation(Vec3(0.f));
}

void PlayerController::OnCreate() {
    _movement = Object().Get<PlayerMovement>();
    _speedupEffect->SetEmitting(false);
    _bottle->Object().SetActive(false);
    // The level-up handler is called by hand to read the current stats. It needs the movement
    // component fetched above, and must run before the health is filled to the new maximum. Coins
    // change nothing here, so they are left out.
    for (const StatType stat : {StatType::Hp, StatType::Speed, StatType::PickRange}) OnStatLeveledUp(stat);
    _hp = _maxHealth;
}

void PlayerController::OnEnable() {
    ListenToModel();
    ListenWhileEnabled(_weapon->StartAttackEvent, &PlayerController::StartAttacking);
    // A change of target needs no stop in between: starting again just replaces the look target.
    ListenWhileEnabled(_weapon->SwitchTargetEvent, &PlayerController::StartAttacking);
    ListenWhileEnabled(_weapon->StopAttackEvent, &PlayerController::StopAttacking);
    ListenWhileEnabled(_pickupArea->PickedUpObjectEvent, &PlayerController::OnBrickPickedUp);
    ListenWhileEnabled(GameManager::Instance()->StatsData().StatLeveledUp, &PlayerController::OnStatLeveledUp);
}

void PlayerController::OnStart() {
    _healthBar->SetMaxHealth(float(_maxHealth), true);
    EquipStoredItems();
    // EquipFlavorWeapon returns early when the stored weapon is the default one, and then never
    // reaches its own Wield, so it is called here in any case.
    Wield(_hasSpecialWeapon);
}

void PlayerController::OnTriggerEnter(Collider& other) {
    // The tag sits on the object with the collider, while the Collectable is looked up on its
    // parent.
    const SceneObject* parent = other.Object().Parent();
    if (!parent || !other.HasTag(Tags::Collectable)) return;
    if (auto* collectable = parent->Find<Collectable>()) collectable->PickUp();
}

void PlayerController::SetHp(int hp) {
    _hp = std::clamp(hp, 0, _maxHealth);
    _healthBar->SetHealth(float(_hp));
    // Damage, healing and Kill check IsAlive before they come here, so a hero who is already dead
    // does not die a second time.
    if (!IsAlive()) OnDeath();
}

void PlayerController::OnDeath() {
    EngineLog::Info("Player died!");
    StopAttacking();
    _healthBar->SetActive(false);
    // A reset still waiting in the animator would otherwise get him up again after the fall.
    _modelRefs->Animator().ResetTrigger(AnimatorParameters::Reset);
    _modelRefs->Animator().SetTrigger(AnimatorParameters::Die);
    SetMovement(false);
    // Raised last, so that listeners find the attack stopped and the input off.
    DiedEvent.Raise();
}

void PlayerController::OnStatLeveledUp(StatType type) {
    const PlayerStatsData& stats = GameManager::Instance()->StatsData();
    switch (type) {
        // Only the maximum moves; the current health and the bar catch up in ResetState.
        case StatType::Hp: _maxHealth = stats.Hp(); break;
        case StatType::Speed: _movement->SetFixedSpeedBoost(stats.Speed()); break;
        case StatType::PickRange: _pickupArea->SetRange(stats.PickupRange()); break;
        case StatType::Coins: break;
    }
}

void PlayerController::StartAttacking(EnemyBehaviour& enemy) {
    if (!IsAlive()) return;
    _isAttacking = true;
    _movement->SetLookTarget(enemy.Object());
}

void PlayerController::StopAttacking() {
    _isAttacking = false;
    _movement->SetLookTarget(nullptr);
}

void PlayerController::DoAttack() {
    // The clip's hit frame can still arrive after the attack was called off, and is then dropped.
    if (_isAttacking) _weapon->PerformAttack();
}

void PlayerController::ListenToModel() {
    // These events belong to the model being worn, so ChangeSkin calls this again for the new one.
    ListenWhileEnabled(_modelRefs->AnimatorProxy().PerformAttackEvent, &PlayerController::DoAttack);
    ListenWhileEnabled(_modelRefs->AnimatorProxy().DrinkEvent, &PlayerController::DrinkBottle);
}

}  // namespace Tarnwick
