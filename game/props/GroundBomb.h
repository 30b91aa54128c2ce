#pragma once

#include "engine/physics/Collider.h"
#include "foundation/audio/AudioEventChannel.h"
#include "game/Game.h"

namespace Tarnwick {

/// A mine that floats until the player arms it by a touch, explodes under the first enemy to come after that, and
/// floats again some time later.
class GroundBomb final : public Component {
public:
    static void Describe(TypeBuilder<GroundBomb>& type);

    bool IsArmed() const { return _ready; }
    bool HasExploded() const { return _exploded; }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void Arm();
    void Explode();
    Routine Respawn();

    LayerMask _enemyMask;
    int _damage = 0;
    float _explosionRadius = 1.f;
    float _respawnTime = 10.f;
    Ref<SceneObject> _mineTransform;
    Ref<SceneObject> _floatParent;
    Ref<Collider> _triggerCollider;
    Template<> _explosionParticlePrefab;
    Ref<SceneObject> _blinkPSObject;
    Ref<AudioInfo> _placeMineSfx;
    Ref<AudioInfo> _explodeSfx;

    Quat _landmineRotationOnFloat;
    bool _ready = false;
    bool _exploded = false;
};

}  // namespace Tarnwick
