/*
 * Runs the shooting cycle through three states. Idle looks for the nearest enemy, a target leads
 * to Attacking, the release event shoots an arrow and starts the cooldown, and its end leads back
 * to Idle. The derived component supplies the stats through Equip and decides when to listen for
 * events.
 */
#include "game/turrets/ArrowShooter.h"

#include "game/utilities/AnimatorParameters.h"

namespace Tarnwick {

void ArrowShooter::Describe(TypeBuilder<ArrowShooter>& type) {
    type.Abstract()
        .Field("arrowPrefab", &ArrowShooter::_arrowPrefab, Required{})
        .Field("attackRangeArea", &ArrowShooter::_attackRangeArea, Required{})
        .Field("animator", &ArrowShooter::_animator, Required{})
        .Field("animatorProxy", &ArrowShooter::_animatorProxy, Required{})
        .Field("arrowSpawnPoint", &ArrowShooter::_arrowSpawnPoint, Required{});
}

void ArrowShooter::Activate() {
    _activated = true;
    _attackRangeArea->Activate();
    SwitchState(_state);  // An animator that was hidden has forgotten its parameters.
}

void ArrowShooter::Deactivate() {
    _activated = false;
    _attackRangeArea->Deactivate();
}

void ArrowShooter::SetTarget(EnemyBehaviour& target) {
    // The old enemy is unsubscribed from first, or its later death would make the shooter drop the
    // new target.
    ForgetTarget();
    _aimTarget = target;
    target.OnDeathEvent.Subscribe(_owner, [this](EnemyBehaviour&) { LeaveTarget(); });
    // During Cooldown the target is only stored, so an enemy that enters the range cannot cut the
    // wait short.
    if (_state == State::Idle) SwitchState(State::Attacking);
}

void ArrowShooter::LeaveTarget() {
    ForgetTarget();
    // Entering Idle searches the range at once, so losing one target can lead straight to an
    // attack on another.
    if (_state == State::Attacking) SwitchState(State::Idle);
}

void ArrowShooter::SwitchState(State newState) {
    _state = newState;
    _animator->SetBool(AnimatorParameters::IsAttacking, newState == State::Attacking);
    // SetTarget below calls this method again with Attacking. That works because _state is already
    // Idle when SetTarget tests it, and the inner call returns here without searching.
    if (newState != State::Idle) return;
    if (EnemyBehaviour* nearest = _attackRangeArea->GetNearestToCenter()) SetTarget(*nearest);
}

void ArrowShooter::ShootArrow() {
    // The release event can come after the target is lost. Then no arrow is made and no cooldown
    // starts.
    if (!_aimTarget) return;
    _arrowPrefab.Instantiate(_arrowSpawnPoint->Position(), _arrowSpawnPoint->Rotation())
        .Shoot(*_aimTarget, _stats.ArrowSpeed, _stats.Damage);
    RoutineHandle::Start(_owner, CoolDown());
}

void ArrowShooter::StartListening() {
    _attackRangeArea->FirstEnemyEntered.Subscribe(_owner, [this](EnemyBehaviour& enemy) { SetTarget(enemy); });
    _animatorProxy->ArrowShotEvent.Subscribe(_owner, [this] { ShootArrow(); });
}

void ArrowShooter::StopListening() {
    _attackRangeArea->FirstEnemyEntered.Unsubscribe(_owner);
    _animatorProxy->ArrowShotEvent.Unsubscribe(_owner);
}

void ArrowShooter::Equip(const ArcherTurretData::LevelData& level) {
    _stats = level;
    _attackRangeArea->SetRange(level.Range);
}

void ArrowShooter::ForgetTarget() {
    if (const auto old = std::exchange(_aimTarget, nullptr)) old->OnDeathEvent.Unsubscribe(_owner);
}

Routine ArrowShooter::CoolDown() {
    SwitchState(State::Cooldown);
    co_await Seconds(_stats.AttackCooldown);
    SwitchState(State::Idle);
}

}  // namespace Tarnwick
