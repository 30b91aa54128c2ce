/*
 * Plays the sound and visual effect of a blow on an enemy or a wall. OnStart detaches the effect
 * objects from the weapon, so they no longer share its movement or its lifetime, and OnDestroy has
 * to destroy them itself.
 */
#include "game/weapons/WeaponEffectController.h"

#include "game/core/GameManager.h"

namespace Tarnwick {

void WeaponEffectController::Describe(TypeBuilder<WeaponEffectController>& type) {
    using Self = WeaponEffectController;
    type.Field("hitEnemySfx", &Self::_hitEnemySfx, Required{})
        .Field("hitWallSfx", &Self::_hitWallSfx, Required{})
        .Field("hitWallVfx", &Self::_hitWallVfx, Required{})
        .Field("hitEnemyVfx", &Self::_hitEnemyVfx);
}

void WeaponEffectController::PerformAttackOnEnemy(const SceneObject& enemy) {
    GameManager::Instance()->PlayDefaultSound(_hitEnemySfx);
    // This effect is optional and keeps its own rotation, while the wall effect takes the
    // caller's.
    if (_hitEnemyVfx) _hitEnemyVfx->Generate(enemy.Position(), _hitEnemyVfx->Object().Rotation(), nullptr);
}

void WeaponEffectController::PerformAttackOnWall(Vec3 point, Quat rotation) {
    GameManager::Instance()->PlayDefaultSound(_hitWallSfx);
    _hitWallVfx->Dispose();
    _hitWallVfx->Generate(point, rotation, nullptr);
}

void WeaponEffectController::OnStart() {
    for (const auto& effect : {_hitWallVfx, _hitEnemyVfx}) {
        if (!effect) continue;
        // Detaching can rewrite the local scale, so it is saved and put back: 1 under a parent of
        // scale 2 stays 1 instead of becoming 2.
        const Vec3 scale = effect->Object().LocalScale();
        effect->Object().SetParent(nullptr);
        effect->Object().SetLocalScale(scale);
    }
}

void WeaponEffectController::OnDestroy() {
    for (const auto& effect : {_hitWallVfx, _hitEnemyVfx}) {
        if (effect) effect->Object().Destroy();
    }
}

}  // namespace Tarnwick
