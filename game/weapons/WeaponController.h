#pragma once

#include "game/enemies/EnemyBehaviour.h"
#include "game/weapons/WeaponData.h"
#include "game/weapons/WeaponEffectController.h"

namespace Tarnwick {

/// Keeps the living enemies inside its trigger, tells its owner whom to attack and when to stop, and lands the blows.
/// The first to enter is the target until it dies or leaves; then the nearest is.
class WeaponController final : public Component {
public:
    static void Describe(TypeBuilder<WeaponController>& type);

    const WeaponData& Data() const { return *_data; }
    void ChangeWeapon(Ref<WeaponData> newWeaponData) { _data = newWeaponData; }
    void SetNewEffectController(Ref<WeaponEffectController> newEffectController) {
        _effectController = newEffectController;
    }

    /// True when an enemy was hit.
    bool PerformAttack();

    void AddEnemyInRange(EnemyBehaviour& enemy);
    void RemoveEnemyInRange(EnemyBehaviour& enemy);
    void SwitchToNearestTarget();
    /// Raises nothing.
    void ForceClearEnemiesInArea();

    Event<EnemyBehaviour&> StartAttackEvent;
    Event<EnemyBehaviour&> SwitchTargetEvent;
    Event<> StopAttackEvent;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool StrikeTarget();
    bool StrikeArea();
    void Hit(EnemyBehaviour& enemy);

    Ref<WeaponData> _data;
    Ref<WeaponEffectController> _effectController;
    Ref<SceneObject> _multiHitAttackPoint;

    std::vector<Ref<EnemyBehaviour>> _enemiesInRange;
    Ref<EnemyBehaviour> _currTarget;
};

}  // namespace Tarnwick
