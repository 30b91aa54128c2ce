/*
 * Declares a helper driven by a state, with DecideAction to choose his next goal and event
 * handlers to interrupt it. His life cycle, fighting and brick work are defined in three separate
 * sources that share these fields. The stack of bricks comes from the base class, and CarryPoint
 * tells where it belongs. The enemy and building references can outlast a state, so they are
 * tested before use.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/bricks/BrickCarrier.h"
#include "game/buildings/AbstractBuilding.h"
#include "game/player/CharacterAnimatorProxy.h"
#include "game/prisoners/PrisonerData.h"
#include "game/utilities/PlayerInteractionZone.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponTriggerArea.h"

namespace Tarnwick {

/// Waits in a cage until the player walks up, and from then on helps of his own accord: he fights the enemies that come
/// near, collects bricks, carries them to the walls that need them, and otherwise hunts or waits at the level's start.
class Prisoner final : public BrickCarrier {
public:
    // Attacking includes the chase before the first blow. Moving covers the walks to bricks, to
    // buildings and to the spawn point. Imprisoned also serves for the time after a match.
    enum class State { Imprisoned, Idle, Moving, Repairing, Attacking };

    static constexpr float MAX_DECIDE_ACTION_TIME = 5.f;

    static void Describe(TypeBuilder<Prisoner>& type);

    Prisoner() : BrickCarrier(Stacking::CountThenPickUp) {}

    State CurrentState() const { return _state; }

    void Free();
    void DecideAction();
    void SwitchState(State state);
    void SetEnemyTarget(EnemyBehaviour& enemy);
    void LeaveEnemyTarget();
    void FindTargetBuildingToRepair();
    void StartAgent(Vec3 destination, float stopDistance);
    // The stop lasts until StartAgent clears it; a new destination alone does not.
    void StopAgent() { _agent->SetStopped(true); }
    void OnMatchOver(bool won);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    SceneObject& CarryPoint() const override { return *_brickCarryPosition; }

    void OnPlayerInZone();
    // Whoever took the brick, he needs a new goal.
    void OnTargetBrickPickedUp(Brick&) { DecideAction(); }
    void OnEnemyEnteredRange(EnemyBehaviour& enemy);
    void OnEnemyExitedRange(EnemyBehaviour& enemy);
    void OnEnemyTargetDied(EnemyBehaviour& enemy);
    void StartAttacking(EnemyBehaviour& enemy);
    void StopAttacking();
    void PerformAttack();

    bool GoForBrick();
    void HuntOrWait();
    void GoRepair();
    void StartRepairing(AbstractBuilding& building);
    void UpdateRepairing();
    void UpdateAttacking();
    void MoveOn();
    bool HasThoughtFor(float seconds);
    void ShowMovement();
    Routine DecideLater();
    Routine IgnoreEnemies();

    Ref<PrisonerData> _data;
    Ref<SceneObject> _graphics;
    Ref<PlayerInteractionZone> _iZone;
    Ref<SceneObject> _brickCarryPosition;
    Ref<Animator> _animator;
    Ref<CharacterAnimatorProxy> _animatorProxy;
    Ref<WeaponController> _weapon;
    Ref<WeaponTriggerArea> _weaponTriggerArea;
    Ref<SceneObject> _cage;
    Template<> _cageVfxPrefab;
    Ref<AudioInfo> _cageSfx;

    Ref<NavMeshAgent> _agent;
    Ref<AbstractBuilding> _targetBuilding;
    // While this is set he listens to that enemy's death, so change it only through SetEnemyTarget
    // and LeaveEnemyTarget, which keep the two in step.
    Ref<EnemyBehaviour> _targetEnemy;
    State _state = State::Imprisoned;
    // True between the weapon's start and stop events, and not during the mere chase.
    bool _isPerformingAttack = false;
    bool _ignoreEnemies = false;
    // Shared by all states. SetEnemyTarget and StartRepairing set it to zero, since their
    // intervals are much shorter than the walking one.
    float _thinkTime = 0.f;
    // Seconds since the fight began or an attack last succeeded.
    float _attackingNoProgressTime = 0.f;
    // Kept so that a new wait replaces the old one and decisions do not pile up.
    RoutineHandle _pendingDecision;
    RoutineHandle _ignoring;
};

}  // namespace Tarnwick
