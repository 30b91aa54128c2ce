#include "game/weapons/WeaponTriggerArea.h"

namespace Tarnwick {

EnemyBehaviour* WeaponTriggerArea::GetNearestToCenter() const {
    return EnemyBehaviour::NearestAlive(_enemiesInArea, Object().Position());
}

void WeaponTriggerArea::Deactivate() {
    for (const auto& enemy : std::exchange(_enemiesInArea, {})) {
        if (enemy) enemy->OnDeathEvent.Unsubscribe(this);
    }
    RangeCollider().SetEnabled(false);
}

void WeaponTriggerArea::OnTriggerEnter(Collider& other) {
    EnemyBehaviour* enemy = EnemyBehaviour::Of(other);
    // One that is dead already has told of its death, so it would stay listed after it is gone and the area would
    // not read empty.
    if (!enemy || !enemy->IsAlive()) return;
    std::erase(_enemiesInArea, Ref<EnemyBehaviour>());
    _enemiesInArea.emplace_back(enemy);
    enemy->OnDeathEvent.Subscribe(this, &WeaponTriggerArea::Forget);
    if (_enemiesInArea.size() == 1) FirstEnemyEntered.Raise(*enemy);
    EnemyEntered.Raise(*enemy);
}

void WeaponTriggerArea::OnTriggerExit(Collider& other) {
    EnemyBehaviour* enemy = EnemyBehaviour::Of(other);
    if (!enemy) return;
    Forget(*enemy);
    if (IsEmpty()) AreaIsEmpty.Raise();
    EnemyLeft.Raise(*enemy);
}

void WeaponTriggerArea::Forget(EnemyBehaviour& enemy) {
    std::erase(_enemiesInArea, Ref(enemy));
    enemy.OnDeathEvent.Unsubscribe(this);
}

}  // namespace Tarnwick
