#pragma once

#include "foundation/audio/AudioEventChannel.h"
#include "game/effects/RegenerablePSObject.h"

namespace Tarnwick {

/// Plays the sounds and sparks of a weapon model's hits. The sparks leave the model so that they stay where they were
/// struck, and are destroyed along with it.
class WeaponEffectController final : public Component {
public:
    static void Describe(TypeBuilder<WeaponEffectController>& type);

    void PerformAttackOnEnemy(const SceneObject& enemy);
    void PerformAttackOnWall(Vec3 point, Quat rotation);

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<AudioInfo> _hitEnemySfx;
    Ref<AudioInfo> _hitWallSfx;
    Ref<RegenerablePSObject> _hitWallVfx;
    Ref<RegenerablePSObject> _hitEnemyVfx;
};

}  // namespace Tarnwick
