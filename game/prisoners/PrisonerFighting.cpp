/*
 * Chooses, follows and gives up the enemy whom the prisoner fights. Events from the trigger area
 * and from the weapon lead to SetEnemyTarget, which holds one target at a time. LeaveEnemyTarget
 * clears it and, through MoveOn, has him decide again. UpdateAttacking keeps up the chase and ends
 * it when no attack succeeds for too long.
 */
#include "game/prisoners/Prisoner.h"
#include "game/utilities/AnimatorParameters.h"
#include "game/utilities/StaticUtilities.h"

namespace Tarnwick {

void Prisoner::SetEnemyTarget(EnemyBehaviour& enemy) {
    // This also matters when the same enemy is set again: he would otherwise be subscribed twice.
    if (_targetEnemy) _targetEnemy->OnDeathEvent.Unsubscribe(this);
    SwitchState(State::Attacking);
    _targetEnemy = enemy;
    enemy.OnDeathEvent.Subscribe(this, &Prisoner::OnEnemyTargetDied);
    StartAgent(enemy.Object().Position(), _data->EnemyAttackStopDistance());
    _thinkTime = 0.f;
}

void Prisoner::LeaveEnemyTarget() {
    if (!_targetEnemy) return;
    // The target is cleared before MoveOn, because the decision made there may set a new one at
    // once.
    std::exchange(_targetEnemy, nullptr)->OnDeathEvent.Unsubscribe(this);
    if (_state != State::Imprisoned) MoveOn();
}

void Prisoner::OnEnemyTargetDied(EnemyBehaviour& enemy) {
    // His weapon may have heard first, and turned him to the next.
    if (&enemy == _targetEnemy.Get()) LeaveEnemyTarget();
}

void Prisoner::OnEnemyEnteredRange(EnemyBehaviour& enemy) {
    if (_state != State::Imprisoned && !_targetEnemy) SetEnemyTarget(enemy);
}

void Prisoner::OnEnemyExitedRange(EnemyBehaviour& enemy) {
    if (_state == State::Imprisoned || &enemy != _targetEnemy.Get()) return;
    EnemyBehaviour* nearest = _weaponTriggerArea->GetNearestToCenter();
    if (nearest) {
        SetEnemyTarget(*nearest);
    } else {
        LeaveEnemyTarget();
    }
}

void Prisoner::StartAttacking(EnemyBehaviour& enemy) {
    if (_state == State::Imprisoned) return;
    SetEnemyTarget(enemy);
    _isPerformingAttack = true;
    _animator->SetBool(AnimatorParameters::IsAttacking, true);
}

void Prisoner::StopAttacking() {
    _isPerformingAttack = false;
    _animator->SetBool(AnimatorParameters::IsAttacking, false);
}

void Prisoner::PerformAttack() {
    // The animation reaches this moment on its own, when the target may already be gone. Only an
    // attack that the weapon reports as done resets the clock.
    if (_targetEnemy && _weapon->PerformAttack()) _attackingNoProgressTime = 0.f;
}

void Prisoner::UpdateAttacking() {
    if (!_targetEnemy) return MoveOn();
    const Vec3 enemyPosition = _targetEnemy->Object().Position();
    // The path follows the enemy at intervals and not on each frame: at 0.2 seconds, about five
    // times a second.
    if (HasThoughtFor(_data->EnemyAttackThinkTime())) _agent->SetDestination(enemyPosition);

    _attackingNoProgressTime += Time::Delta();
    if (_attackingNoProgressTime >= _data->MaxAttackingTimeNoProgress()) {
        // This comes first because LeaveEnemyTarget decides at once, and could pick the same enemy
        // again if he were not yet being ignored.
        RestartRoutine(_ignoring, IgnoreEnemies());
        return LeaveEnemyTarget();
    }
    ShowMovement();
    if (_isPerformingAttack) {
        StaticUtilities::LookAt2D(*_graphics, enemyPosition);
    } else {
        _graphics->SetLocalRotation(Quat());
    }
}

Routine Prisoner::IgnoreEnemies() {
    _ignoreEnemies = true;
    co_await Seconds(_data->IgnoreEnemiesTimeAfterNoProgress());
    _ignoreEnemies = false;
}

}  // namespace Tarnwick
