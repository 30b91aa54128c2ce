/*
 * Runs a zombie as a small state machine. WalkTo, by way of OnTargetChosen, puts it in one of the
 * two walking states; CustomUpdate swaps between chasing and hitting the player by distance, and
 * building areas switch it to attacking a building. Every change goes through SwitchState, which
 * keeps animation and speed in line with the state. The state is also what decides whom a hit
 * frame hurts.
 */
#include "game/enemies/ZombieBehavior.h"

#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/utilities/AnimatorParameters.h"
#include "game/utilities/Tags.h"

namespace Tarnwick {

void ZombieBehavior::Describe(TypeBuilder<ZombieBehavior>& type) {
    type.Base<WalkingEnemy>()
        .Field("slowOnAttack", &ZombieBehavior::_slowOnAttack)
        .Field("slowSpeedOnAttack", &ZombieBehavior::_slowSpeedOnAttack);
}

void ZombieBehavior::SetIdle() {
    // CustomUpdate passes over the idle state, so the zombie does not take up the chase again by
    // itself.
    SwitchState(State::Idle);
    StopAgent();
    _animator->SetBool(AnimatorParameters::IsMoving, false);
}

// The second argument counts only when the first is false. Even then, a request for the tower
// falls back to the player when there is none.
void ZombieBehavior::SetMoving(bool randomTarget, bool targetPlayer) {
    if (randomTarget) {
        SetRandomTarget();
    } else {
        WalkTo(targetPlayer);
    }
}

void ZombieBehavior::StartAgent(Vec3 destination) {
    // The obstacle goes off before the agent comes on, and StopAgent reverses the order, so the
    // zombie never has to find a way around its own obstacle.
    _obstacle->SetEnabled(false);
    WalkingEnemy::StartAgent(destination);
}

void ZombieBehavior::StopAgent() {
    WalkingEnemy::StopAgent();
    _obstacle->SetEnabled(true);
}

void ZombieBehavior::CustomUpdate() {
    // The other states have no range to watch, and while it attacks a building its agent is
    // disabled.
    if (_state != State::TargetingPlayer && _state != State::AttackingPlayer) return;
    SwitchState(IsTargetInAttackRange() ? State::AttackingPlayer : State::TargetingPlayer);
    // It keeps following while it hits, so a player who backs away is still pursued.
    FollowTarget();
}

void ZombieBehavior::OnCreate() {
    // Comes first because it fetches the agent and the behaviour that the rest of this class uses.
    WalkingEnemy::OnCreate();
    _obstacle = Object().Get<NavMeshObstacle>();
}

void ZombieBehavior::OnEnable() {
    WalkingEnemy::OnEnable();
    if (_targetBuilding) _targetBuilding->RebuiltEvent.Subscribe(this, &ZombieBehavior::StartAttackingBuilding);
}

void ZombieBehavior::OnDisable() {
    StopListeningToBuilding();
}

void ZombieBehavior::OnTriggerEnter(Collider& other) {
    if (_targetBuilding || !other.HasTag(Tags::BuildingInteractArea)) return;
    _targetBuilding = AbstractBuilding::OfInteractArea(other);
    if (!_targetBuilding) return EngineLog::Info("{} has no abstract building?", Object().Name());
    // A fallen building is remembered too, but not attacked. Until the zombie leaves that area,
    // other buildings are ignored.
    if (_targetBuilding->IsAlive()) StartAttackingBuilding();
}

void ZombieBehavior::OnTriggerExit(Collider& other) {
    if (!_targetBuilding || AbstractBuilding::OfInteractArea(other) != _targetBuilding.Get()) return;
    // Must come before the reference is cleared, as it needs the building to unsubscribe from.
    StopListeningToBuilding();
    _targetBuilding = nullptr;
    SetRandomTarget();
}

void ZombieBehavior::OnTargetChosen(bool isPlayer) {
    SwitchState(isPlayer ? State::TargetingPlayer : State::TargetingBuilding);
}

// Goes by the state at the moment of the hit, not at the start of the swing. A player who has left
// the range by then takes no damage, though the sound still plays.
void ZombieBehavior::OnAttackFrame() {
    const int damage = Behaviour().Data().AttackDamage();
    if (_state == State::AttackingPlayer) {
        GameManager::Instance()->Player().InflictDamage(damage);
    } else if (_state == State::AttackingBuilding && _targetBuilding) {
        _targetBuilding->InflictDamage(damage);
    }
    PlayAttackSound();
}

void ZombieBehavior::SwitchState(State state) {
    // Speed and swing follow every change, or a zombie slowed by the player that turns on a building would crawl on
    // for the rest of its life.
    _state = state;
    const bool attacksPlayer = state == State::AttackingPlayer;
    _animator->SetBool(AnimatorParameters::IsAttacking, attacksPlayer || state == State::AttackingBuilding);
    // Only hitting the player can slow it, and only with _slowOnAttack set; every other state
    // brings back the normal speed.
    _agent->SetSpeed(attacksPlayer && _slowOnAttack ? _slowSpeedOnAttack : Behaviour().Data().Speed());
}

void ZombieBehavior::StartAttackingBuilding() {
    SwitchState(State::AttackingBuilding);
    // Once only: a building that is rebuilt is attacked again, and each fall would otherwise send the zombie off
    // once more for every time that it had been rebuilt.
    _targetBuilding->DestroyedEvent.Unsubscribe(this);
    _targetBuilding->DestroyedEvent.Subscribe(this, &ZombieBehavior::SetRandomTarget);
    _animator->SetBool(AnimatorParameters::IsMoving, false);
    // Also turns the zombie into an obstacle. SetRandomTarget undoes this through StartAgent when
    // the building falls.
    StopAgent();
}

void ZombieBehavior::StopListeningToBuilding() {
    if (!_targetBuilding) return;
    _targetBuilding->DestroyedEvent.Unsubscribe(this);
    _targetBuilding->RebuiltEvent.Unsubscribe(this);
}

}  // namespace Tarnwick
