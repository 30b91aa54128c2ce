#pragma once

#include "game/enemies/WalkingEnemy.h"

namespace Tarnwick {

/// Stops near the player or at a standing building, shows how far its blast will reach, and blows itself up.
class KamikazeBehavior final : public WalkingEnemy {
public:
    static void Describe(TypeBuilder<KamikazeBehavior>& type);

    bool HasTriggeredAttack() const { return _triggeredAttack; }

    void StartAttack();
    /// A building takes the damage once for each of its colliders in the blast.
    void Explode();
    void CustomUpdate() override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTargetChosen(bool isPlayer) override { _targetingPlayer = isPlayer; }
    void OnAttackFrame() override { Explode(); }
    bool IsEngaged() const override { return _triggeredAttack; }

    Ref<SceneObject> _dangerArea;
    LayerMask _explodeMask;
    Template<> _explosionVfxPrefab;

    bool _targetingPlayer = false;
    bool _triggeredAttack = false;
};

}  // namespace Tarnwick
