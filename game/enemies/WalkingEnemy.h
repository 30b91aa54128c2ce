#pragma once

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/enemies/EnemyBehaviour.h"
#include "game/utilities/CustomUpdateCaller.h"

namespace Tarnwick {

/// Turns the hit frame of an enemy's attack clip into an event.
class EnemyAnimationProxy final : public Component {
public:
    static void Describe(TypeBuilder<EnemyAnimationProxy>& type) {
        type.Method("Attack", &EnemyAnimationProxy::Attack);
    }

    void Attack() { AttackEvent.Raise(); }

    Event<> AttackEvent;
};

/// An enemy that sets off for the player or the defended tower as soon as it is out of the ground.
class WalkingEnemy : public Component, public ICustomUpdate {
public:
    static void Describe(TypeBuilder<WalkingEnemy>& type);

    EnemyBehaviour& Behaviour() const { return *_behaviour; }

    /// The player or the tower with equal chance; the player when there is no tower.
    void SetRandomTarget();
    void ChangeTarget(SceneObject& target) { _moveTarget = target; }
    virtual void StartAgent(Vec3 destination);
    virtual void StopAgent();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    /// Sets off for the tower, or for the player when asked to or when there is no tower.
    void WalkTo(bool player);
    bool IsTargetInAttackRange() const;
    void FollowTarget();
    void PlayAttackSound() const;

    Ref<Animator> _animator;
    Ref<NavMeshAgent> _agent;

private:
    virtual void OnTargetChosen(bool isPlayer) = 0;
    virtual void OnAttackFrame() = 0;
    /// True when it has found something to attack right where it stands.
    virtual bool IsEngaged() const = 0;

    Ref<SceneObject> _model;
    Ref<EnemyAnimationProxy> _animationProxy;
    Ref<SceneObject> _moveTarget;
    Ref<EnemyBehaviour> _behaviour;
};

}  // namespace Tarnwick
