#pragma once

#include "game/buildings/AbstractBuilding.h"
#include "game/enemies/WalkingEnemy.h"

namespace Tarnwick {

/// Hits the player while he is in its range, and stops to attack any standing building whose area it walks into. It
/// minds one building at a time, until it has left that one's area.
class ZombieBehavior final : public WalkingEnemy {
public:
    enum class State { GroundRising, Idle, TargetingBuilding, TargetingPlayer, AttackingBuilding, AttackingPlayer };

    static void Describe(TypeBuilder<ZombieBehavior>& type);

    State CurrentState() const { return _state; }

    void SetIdle();
    void SetMoving(bool randomTarget, bool targetPlayer);
    void StartAgent(Vec3 destination) override;
    /// While it stands, it is an obstacle that the others walk around.
    void StopAgent() override;
    void CustomUpdate() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnTargetChosen(bool isPlayer) override;
    void OnAttackFrame() override;
    bool IsEngaged() const override { return _state == State::AttackingBuilding; }
    void SwitchState(State state);
    void StartAttackingBuilding();
    void StopListeningToBuilding();

    bool _slowOnAttack = false;
    float _slowSpeedOnAttack = 1.f;

    State _state = State::TargetingBuilding;
    Ref<AbstractBuilding> _targetBuilding;
    Ref<NavMeshObstacle> _obstacle;
};

}  // namespace Tarnwick
