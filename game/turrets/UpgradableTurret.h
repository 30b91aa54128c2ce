#pragma once

#include "game/bricks/Brick.h"
#include "game/turrets/ArcherTurretData.h"
#include "game/utilities/PlayerInteractionZone.h"

namespace Tarnwick {

class UILevelCountdownProgressBar;

/// Takes bricks from the player in its zone, one every tick, and rises a level when the last brick of the price has
/// landed. It stops at its final level or at the highest that the current game level allows.
class UpgradableTurret : public Component {
public:
    static void Describe(TypeBuilder<UpgradableTurret>& type);

    /// From 0; -1 before it is built.
    int CurrentLevel() const { return _currLevel; }
    bool IsMaxed() const { return _isMaxed; }
    /// The whole price of the next level; 0 when it is maxed.
    int CurrentBrickCost() const { return _isMaxed ? 0 : _data->DataByLevel(_currLevel + 1).BricksCost; }
    int BricksMissing() const { return CurrentBrickCost() - _currTakenBricks; }
    PlayerInteractionZone& InteractZone() const { return *_interactZone; }

    /// Nothing when it is maxed.
    void AdvanceLevel();

    Event<> LeveledUpEvent;

protected:
    void OnEnable() override;
    virtual void ShowBricksLeft(int bricks);

    Ref<ArcherTurretData> _data;
    Ref<UILevelCountdownProgressBar> _buildProgressBar;

private:
    virtual void OnLevelReached(const ArcherTurretData::LevelData& level) = 0;
    Routine TakeBricks();
    void OnBrickReachedTurret(Brick& brick);

    Ref<PlayerInteractionZone> _interactZone;
    float _takeBrickTickTime = 0.1f;
    Ref<SceneObject> _brickTargetMovePoint;
    Template<> _levelUpVfx;
    Ref<AudioInfo> _levelUpSfx;

    int _currLevel = -1;
    int _currTakenBricks = 0;
    bool _isMaxed = false;
    RoutineHandle _takingBricks;
};

}  // namespace Tarnwick
