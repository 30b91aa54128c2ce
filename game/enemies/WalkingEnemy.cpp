/*
 * Gives walking enemies their target, their movement and the link from the attack animation to the
 * attack. OnStart sends the enemy off at once or waits for the end of its rise, and WalkTo then
 * picks the target, informs the subclass and starts the agent. Subclasses decide in their own
 * updates when to follow and when to strike.
 */
#include "game/enemies/WalkingEnemy.h"

#include "game/buildings/DefendedTower.h"
#include "game/core/GameManager.h"
#include "game/match/MatchManager.h"
#include "game/player/PlayerController.h"
#include "game/utilities/AnimatorParameters.h"

namespace Tarnwick {

namespace {

Ref<DefendedTower> TowerOfMatch() {
    const auto match = MatchManager::Instance();
    return match ? match->DefendedTower() : nullptr;
}

}  // namespace

void WalkingEnemy::Describe(TypeBuilder<WalkingEnemy>& type) {
    type.Field("model", &WalkingEnemy::_model, Required{})
        .Field("animator", &WalkingEnemy::_animator, Required{})
        .Field("animationProxy", &WalkingEnemy::_animationProxy, Required{});
}

void WalkingEnemy::SetRandomTarget() {
    // The upper bound is exclusive, so the draw is 0 or 1.
    WalkTo(!TowerOfMatch() || Random().Range(0, 2) == 1);
}

void WalkingEnemy::StartAgent(Vec3 destination) {
    // Enabled before it is given any orders; StopAgent goes the other way round and disables it
    // last.
    _agent->SetEnabled(true);
    _agent->SetStopped(false);
    _agent->SetDestination(destination);
}

void WalkingEnemy::StopAgent() {
    _agent->SetStopped(true);
    _agent->SetEnabled(false);
}

void WalkingEnemy::OnCreate() {
    _agent = Object().Get<NavMeshAgent>();
    _behaviour = Object().Get<EnemyBehaviour>();
}

void WalkingEnemy::OnEnable() {
    ListenWhileEnabled(_animationProxy->AttackEvent, [this] { OnAttackFrame(); });
}

void WalkingEnemy::OnStart() {
    if (!_behaviour->IsRisingFromGround()) return SetRandomTarget();
    _behaviour->RisenFromGroundEvent.Subscribe(this, [this] {
        // An enemy can meet a building while it is still rising. Without this test it would walk
        // away from the attack that it has already begun.
        if (!IsEngaged()) SetRandomTarget();
    });
    _animator->SetTrigger(AnimatorParameters::StartRising);
    if (_behaviour->Data().DoDeafultRiseAnimation()) _behaviour->DoDefaultRiseElevation(*_model);
}

void WalkingEnemy::WalkTo(bool player) {
    const auto tower = TowerOfMatch();
    const bool isPlayer = player || !tower;
    _moveTarget = isPlayer ? GameManager::Instance()->Player().Object() : tower->Object();
    // Told before the agent starts, so that a subclass has its state, and with it the speed, in
    // place for the walk.
    OnTargetChosen(isPlayer);
    StartAgent(_moveTarget->Position());
    _animator->SetBool(AnimatorParameters::IsMoving, true);
}

bool WalkingEnemy::IsTargetInAttackRange() const {
    // Without a target the answer is false. Both sides are squared: a range of 2 is compared as 4.
    return _moveTarget &&
           SquaredDistance(_moveTarget->Position(), Object().Position()) <= _behaviour->Data().AttackRangeSqr();
}

void WalkingEnemy::FollowTarget() {
    // The agent is given a position and not an object, so a moving target has to be passed on
    // again and again.
    if (_moveTarget) _agent->SetDestination(_moveTarget->Position());
}

void WalkingEnemy::PlayAttackSound() const {
    const EnemyData& data = _behaviour->Data();
    // Relies on the check in EnemyData that the list is not empty.
    data.SfxChannel()->Play(data.Sfxs().front(), data.AudioConfig(), Object().Position());
}

}  // namespace Tarnwick
