#pragma once

#include "engine/rendering/MeshRenderer.h"
#include "game/enemies/EnemyData.h"

namespace Tarnwick {

class UIAnchorImage;

/// What every enemy has: health, the rise out of the ground, a marker on the screen, and a death that always ends in
/// the destruction of its object. What it does while it lives is up to another component beside this one.
class EnemyBehaviour final : public Component {
public:
    static void Describe(TypeBuilder<EnemyBehaviour>& type);

    /// The enemy whose body the collider is; null for any other collider.
    static EnemyBehaviour* Of(const Collider& collider);
    /// Passes over the dead, since a list may not yet have heard of a death that the caller is answering.
    static EnemyBehaviour* NearestAlive(std::vector<Ref<EnemyBehaviour>> enemies, Vec3 position);

    const EnemyData& Data() const { return *_data; }
    int Hp() const { return _currHp; }
    bool IsAlive() const { return _currHp > 0; }
    bool IsRisingFromGround() const { return _isRisingFromGround; }
    SceneObject& AimPoint() const { return *_aimPoint; }

    /// Both are ignored once it is dead.
    void InflictDamage(int damage);
    void Kill(bool spawnCoin, bool doDieEffect, bool doDieSfx);
    void ForceIdle() { ForceIdleEvent.Raise(); }
    /// Call it before the enemy's first frame. `RisenFromGroundEvent` follows after the rise time.
    void MarkRisingFromGround();
    void DoDefaultRiseElevation(SceneObject& graphics);
    /// What a fresh draw of its coins would be worth.
    int GetRandomCoinsAmountOnDeath() const;

    Event<> RisenFromGroundEvent;
    Event<EnemyBehaviour&> OnDeathEvent;
    Event<> ForceIdleEvent;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnDeath(bool spawnCoin, bool doDieEffect, bool doDieSfx);
    void DropCoins();
    void ShowHealth();
    Routine Rise();

    Ref<EnemyData> _data;
    Template<> _deathVfxPrefab;
    Ref<SceneObject> _aimPoint;
    Ref<MeshRenderer> _mesh;
    Template<UIAnchorImage> _markerPrefab;

    int _currHp = 0;
    bool _isRisingFromGround = false;
    Ref<SceneObject> _marker;
    Tween _riseTween;
};

/// Marks the root of an enemy's screen marker.
class EnemyMarkerController final : public Component {};

}  // namespace Tarnwick
