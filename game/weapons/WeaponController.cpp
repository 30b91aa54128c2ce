/*
 * Trigger callbacks and death events keep a list of enemies in range, and changes to that list
 * pick the current target and raise the start, switch and stop events. PerformAttack then strikes
 * either that target or whatever a sphere query finds, whether listed or not. Each enemy added is
 * subscribed to, so its death takes the same way out as its leaving.
 */
#include "game/weapons/WeaponController.h"

#include "engine/physics/Physics.h"

namespace Tarnwick {

void WeaponController::Describe(TypeBuilder<WeaponController>& type) {
    type.Field("data", &WeaponController::_data, Required{})
        .Field("effectController", &WeaponController::_effectController, Required{})
        .Field("multiHitAttackPoint", &WeaponController::_multiHitAttackPoint, Required{});
}

bool WeaponController::PerformAttack() {
    // Enemies destroyed without a removal leave null entries here. If the target was one of them,
    // another is chosen, or the stop event goes out.
    if (std::erase(_enemiesInRange, Ref<EnemyBehaviour>()) > 0 && !_currTarget) SwitchToNearestTarget();
    return _data->IsSingleTarget() ? StrikeTarget() : StrikeArea();
}

void WeaponController::AddEnemyInRange(EnemyBehaviour& enemy) {
    // Nulls go first because the size decides whether this is the first enemy: one stale entry
    // would make it 2 and hold back the start event.
    std::erase(_enemiesInRange, Ref<EnemyBehaviour>());
    _enemiesInRange.emplace_back(enemy);
    enemy.OnDeathEvent.Subscribe(this, &WeaponController::RemoveEnemyInRange);
    if (_enemiesInRange.size() > 1) return;
    _currTarget = enemy;
    StartAttackEvent.Raise(enemy);
}

void WeaponController::RemoveEnemyInRange(EnemyBehaviour& enemy) {
    std::erase(_enemiesInRange, Ref(enemy));
    enemy.OnDeathEvent.Unsubscribe(this);
    if (_enemiesInRange.empty()) {
        StopAttackEvent.Raise();
    } else if (_currTarget.Get() == &enemy) {
        SwitchToNearestTarget();
    }
}

void WeaponController::SwitchToNearestTarget() {
    _currTarget = EnemyBehaviour::NearestAlive(_enemiesInRange, Object().Position());
    _currTarget ? SwitchTargetEvent.Raise(*_currTarget) : StopAttackEvent.Raise();
}

void WeaponController::ForceClearEnemiesInArea() {
    for (const auto& enemy : std::exchange(_enemiesInRange, {})) {
        // Without this, a later death would call RemoveEnemyInRange, which raises the stop event
        // on an empty list.
        if (enemy) enemy->OnDeathEvent.Unsubscribe(this);
    }
}

void WeaponController::OnTriggerEnter(Collider& other) {
    EnemyBehaviour* enemy = EnemyBehaviour::Of(other);
    if (enemy && enemy->IsAlive()) AddEnemyInRange(*enemy);
}

void WeaponController::OnTriggerExit(Collider& other) {
    EnemyBehaviour* enemy = EnemyBehaviour::Of(other);
    if (enemy && enemy->IsAlive()) RemoveEnemyInRange(*enemy);
}

bool WeaponController::StrikeTarget() {
    if (!_currTarget || !_currTarget->IsAlive()) return false;
    // An obstacle between the weapon and the target takes the blow: the wall effect plays, no
    // damage is done and the attack counts as a miss.
    if (const auto wall =
            Physics::Raycast(Object().Position(), _currTarget->Object().Position(), _data->ObstacleMask())) {
        _effectController->PerformAttackOnWall(wall->point, FromEuler(wall->normal));
        return false;
    }
    Hit(*_currTarget);
    return true;
}

bool WeaponController::StrikeArea() {
    bool hitAny = false;
    for (const Collider* hit :
         Physics::OverlapSphere(_multiHitAttackPoint->Position(), _data->Radius(), _data->EnemyMask())) {
        EnemyBehaviour* enemy = EnemyBehaviour::Of(*hit);
        if (!enemy) continue;
        Hit(*enemy);
        hitAny = true;
    }
    return hitAny;
}

void WeaponController::Hit(EnemyBehaviour& enemy) {
    // The effect goes to the current target if there is one, even when an area blow lands on
    // another enemy. It comes before the damage, since a death can change the target.
    _effectController->PerformAttackOnEnemy(_currTarget ? _currTarget->Object() : enemy.Object());
    enemy.InflictDamage(_data->Damage());
}

}  // namespace Tarnwick
