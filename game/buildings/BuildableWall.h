#pragma once

#include "game/buildings/AbstractBuilding.h"
#include "game/buildings/WallBrick.h"

namespace Tarnwick {

/// A wall that loses bricks as it is hit and is repaired with them, and that opens a passage while it has no health.
/// Its places are filled from the first and emptied from the last: the first `_lockedBricks` hold a brick, and those
/// up to `_activeBricks` have one on its way.
class BuildableWall final : public AbstractBuilding {
public:
    static void Describe(TypeBuilder<BuildableWall>& type);

    int BricksCount() const { return int(_bricks.size()); }
    /// Those on the wall and those on their way to it.
    int ActiveBricks() const { return _activeBricks; }
    bool NeedsRepair() const override { return _activeBricks < BricksCount(); }
    PlayerInteractionZone& InteractZone() const { return *_interactZone; }

    /// Fills one place with it, whatever the player would have to pay. A full wall destroys the brick.
    void GiveBrick(Brick& brick) override;
    /// Takes one brick from the player, when he has one and the wall has room.
    void ClaimBrick();
    /// Knocks bricks out from the top; silent ones vanish instead of flying off.
    void RemoveBricks(int amount, bool silent);
    /// Arms `TargetBricksCountReached`, which is raised once, when that many bricks are on the wall.
    void SetNotifyBricksCount(int count) { _notifyBricksCountReached = count; }
    void HideRepairIcon();

    Event<> TargetBricksCountReached;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnHealthChanged(int prevHp) override;
    void OnPostDestroyedEvent() override {}
    Routine TakeBricks();
    void Expect(Brick& brick, bool repairs);
    void OnBrickReachedWall(Brick& brick);
    void CheckThreshold();
    void ShowRepairIcon();

    int _deficitBricksDestroy = 1;
    Ref<SceneObject> _bricksParent;
    Ref<SceneObject> _wallColliderObject;
    Ref<Collider> _weaponObstacleCollider;
    Ref<SceneObject> _explosionPoint;
    float _explosionForce = 200.f;
    Ref<PlayerInteractionZone> _interactZone;
    float _takeBrickTickTime = 0.1f;
    Ref<MeshRenderer> _repairSpriteRenderer;
    int _repairThreshold = 0;
    int _bricksForABrickAmount = 1;
    bool _startBroken = false;
    int _startBrokenBricks = 0;
    bool _autoHp = true;
    int _startHp = 0;

    std::vector<Ref<WallBrick>> _bricks;
    int _activeBricks = 0;
    int _lockedBricks = 0;
    int _currDeficitHp = 0;
    int _currPhantomBricksCount = 0;
    int _notifyBricksCountReached = -1;
    bool _bricksUnderThreshold = false;
    RoutineHandle _takingBricks;
    Tween _repairIconTween;
};

}  // namespace Tarnwick
