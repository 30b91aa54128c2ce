#pragma once

#include "engine/animation/Animator.h"
#include "game/turrets/ArcherTurretData.h"
#include "game/turrets/Arrow.h"
#include "game/weapons/WeaponTriggerArea.h"

namespace Tarnwick {

/// Turns the release frame of a shooting clip into an event.
class ArcherAnimatorProxy final : public Component {
public:
    static void Describe(TypeBuilder<ArcherAnimatorProxy>& type) {
        type.Method("ShootArrow", &ArcherAnimatorProxy::ShootArrow);
    }

    void ShootArrow() { ArrowShotEvent.Raise(); }

    Event<> ArrowShotEvent;
};

/// The cycle that archers and ballistas share, as a second base of their components: aim at an enemy, shoot on the
/// clip's release frame, cool down, and aim at the nearest again.
class ArrowShooter {
public:
    enum class State { Idle, Attacking, Cooldown };

    static void Describe(TypeBuilder<ArrowShooter>& type);

    virtual ~ArrowShooter() = default;

    bool IsActivated() const { return _activated; }
    /// Only while it is activated does it sense enemies and turn to them.
    virtual void Activate();
    virtual void Deactivate();

    void SetTarget(EnemyBehaviour& target);
    void LeaveTarget();
    void SwitchState(State newState);
    /// For the release frame: shoots at the enemy aimed at, if any, and cools down.
    void ShootArrow();

protected:
    /// For the component's `OnEnable` and `OnDisable`: the range's first enemy and the release frame.
    void StartListening();
    void StopListening();
    /// Takes over the level's damage, pace and range.
    void Equip(const ArcherTurretData::LevelData& level);
    /// Whom to turn to; null for nobody.
    EnemyBehaviour* AimedEnemy() const { return _activated ? _aimTarget.Get() : nullptr; }

private:
    void ForgetTarget();
    Routine CoolDown();

    Template<Arrow> _arrowPrefab;
    Ref<WeaponTriggerArea> _attackRangeArea;
    Ref<Animator> _animator;
    Ref<ArcherAnimatorProxy> _animatorProxy;
    Ref<SceneObject> _arrowSpawnPoint;

    Trackable _owner;
    ArcherTurretData::LevelData _stats;
    State _state = State::Idle;
    Ref<EnemyBehaviour> _aimTarget;
    bool _activated = false;
};

}  // namespace Tarnwick
