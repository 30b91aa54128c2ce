/*
 * Runs the prisoner's life cycle, from the wiring of his events to his release and the dispatch on
 * each frame. The player's entry into the zone calls Free, whose tween ends in MoveOn, and that
 * makes him Moving and takes the first decision. From then on OnUpdate hands each frame to the
 * current state. The end of a match sets him back to Imprisoned, where DecideAction returns at
 * once.
 */
#include "game/prisoners/Prisoner.h"

#include "game/core/GameManager.h"
#include "game/utilities/AnimatorParameters.h"

namespace Tarnwick {

namespace {

constexpr float CageVanishSeconds = 0.8f;

}  // namespace

void Prisoner::Describe(TypeBuilder<Prisoner>& type) {
    using Self = Prisoner;
    type.Base<BrickCarrier>()
        .Field("data", &Self::_data, Required{})
        .Field("graphics", &Self::_graphics, Required{})
        .Field("iZone", &Self::_iZone, Required{})
        .Field("brickCarryPosition", &Self::_brickCarryPosition, Required{})
        .Field("animator", &Self::_animator, Required{})
        .Field("animatorProxy", &Self::_animatorProxy, Required{})
        .Field("weapon", &Self::_weapon, Required{})
        .Field("weaponTriggerArea", &Self::_weaponTriggerArea, Required{})
        .Field("cage", &Self::_cage, Required{})
        .Field("cageVfxPrefab", &Self::_cageVfxPrefab, Required{})
        .Field("cageSfx", &Self::_cageSfx, Required{})
        .Method("OnMatchOver", &Self::OnMatchOver);
}

void Prisoner::Free() {
    GameManager::Instance()->PlayDefaultSound(_cageSfx);
    // He stays Imprisoned until the cage has shrunk, so for these 0.8 seconds he still takes no
    // notice of enemies.
    Tweens::Scale(*_cage, 0.f, CageVanishSeconds).SetEase(Ease::InBounce).EndWith(this).OnComplete([this] {
        _cage->SetActive(false);
        _cageVfxPrefab.Instantiate(Object().Position());
        MoveOn();
        _weapon->SwitchToNearestTarget();  // Enemies who came up to the cage raise no new entry.
    });
}

void Prisoner::SwitchState(State state) {
    const State previous = std::exchange(_state, state);
    // Setting the same state again changes nothing, so a new target in the middle of a fight does
    // not restart the no-progress clock.
    if (previous == state) return;
    // The fight turns the graphics apart from the body, and without this he would walk on facing
    // askew.
    if (previous == State::Attacking) _graphics->SetLocalRotation(Quat());
    if (state == State::Attacking) _attackingNoProgressTime = 0.f;
}

void Prisoner::StartAgent(Vec3 destination, float stopDistance) {
    _agent->SetStopped(false);
    _agent->SetStoppingDistance(stopDistance);
    _agent->SetDestination(destination);
}

void Prisoner::OnMatchOver(bool) {
    StopAgent();
    // OnUpdate does not refresh the walking flag of an imprisoned prisoner, so it is done here.
    ShowMovement();
    SwitchState(State::Imprisoned);
}

void Prisoner::OnCreate() {
    _agent = Object().Get<NavMeshAgent>();
    StopAgent();  // Nobody pushes him about in his cage.
    _iZone->PlayerEntered.Subscribe(this, &Prisoner::OnPlayerInZone);
    _pickupArea->PickedUpObjectEvent.Subscribe(this, &Prisoner::OnBrickPickedUp);
    _weapon->StartAttackEvent.Subscribe(this, &Prisoner::StartAttacking);
    _weapon->SwitchTargetEvent.Subscribe(this, &Prisoner::StartAttacking);
    _weapon->StopAttackEvent.Subscribe(this, &Prisoner::StopAttacking);
    _weaponTriggerArea->EnemyEntered.Subscribe(this, &Prisoner::OnEnemyEnteredRange);
    _weaponTriggerArea->EnemyLeft.Subscribe(this, &Prisoner::OnEnemyExitedRange);
    _animatorProxy->PerformAttackEvent.Subscribe(this, &Prisoner::PerformAttack);
}

void Prisoner::OnUpdate() {
    switch (_state) {
        case State::Moving:
            // A goal may go stale without any event, so he decides afresh after every 5 seconds of
            // this state.
            if (HasThoughtFor(MAX_DECIDE_ACTION_TIME)) DecideAction();
            return ShowMovement();
        case State::Repairing: return UpdateRepairing();
        case State::Attacking: return UpdateAttacking();
        case State::Imprisoned:
        case State::Idle: return;
    }
}

void Prisoner::OnPlayerInZone() {
    if (_state != State::Imprisoned) return;
    Free();
    // The state is still Imprisoned while the cage shrinks, so a second entry would pass the test
    // above and start the tween again.
    _iZone->SetEnabled(false);
}

void Prisoner::MoveOn() {
    SwitchState(State::Moving);
    DecideAction();
}

bool Prisoner::HasThoughtFor(float seconds) {
    _thinkTime += Time::Delta();
    if (_thinkTime < seconds) return false;
    _thinkTime -= seconds;
    return true;
}

void Prisoner::ShowMovement() {
    _animator->SetBool(AnimatorParameters::IsMoving, _agent->Velocity() != Vec3(0.f));
}

}  // namespace Tarnwick
