#pragma once

#include "game/enemies/EnemyBehaviour.h"

namespace Tarnwick {

/// Homes in on one enemy, through whatever is in the way. When that dies or is gone, it flies on straight and vanishes.
class Arrow final : public Component {
public:
    static void Describe(TypeBuilder<Arrow>& type);

    void Shoot(EnemyBehaviour& target, float speed, int damage);
    /// Hides it at once, but lets its trail fade before the object goes.
    void DestroyArrow();

private:
    void OnPhysicsStep() override;
    void FlyOn();
    void Hit(Vec3 point);

    float _impactDistance = 0.5f;
    float _silentDeadTime = 0.5f;
    Ref<SceneObject> _mesh;
    Template<> _impactVfxPrefab;
    Ref<AudioInfo> _impactSfx;

    Ref<EnemyBehaviour> _target;
    float _moveDist = 0.f;
    int _damage = 0;
    bool _flaggedDestroy = false;
    bool _stop = false;
};

}  // namespace Tarnwick
