#pragma once

#include "game/Game.h"

namespace Tarnwick {

/// How hard a weapon hits, and whom: the one target it is swung at, or every enemy within its radius.
class WeaponData final : public DataAsset {
public:
    static void Describe(TypeBuilder<WeaponData>& type);

    bool IsSingleTarget() const { return _isSingleTarget; }
    bool IsBlockedByWalls() const { return _isBlockedByWalls; }
    int Damage() const { return _damage; }
    float Knockback() const { return _knockback; }
    float Radius() const { return _radius; }
    LayerMask EnemyMask() const { return _enemyMask; }
    /// What stops a blow at a single target.
    LayerMask ObstacleMask() const { return _obstacleMask; }

private:
    bool _isSingleTarget = true;
    bool _isBlockedByWalls = false;
    float _knockback = 0.f;
    int _damage = 0;
    float _radius = 0.f;
    LayerMask _enemyMask;
    LayerMask _obstacleMask;
};

}  // namespace Tarnwick
