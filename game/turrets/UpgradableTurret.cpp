/*
 * Turns the player's bricks into levels. While the player is in the zone, a routine asks for a
 * brick at each tick and numbers it as it leaves; on landing, that number tells how much of the
 * price is left. Counting at departure keeps the routine from taking too many while bricks are
 * still in flight.
 */
#include "game/turrets/UpgradableTurret.h"

#include "game/core/GameManager.h"
#include "game/hud/widgets/UILevelCountdownProgressBar.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelManager.h"
#include "game/player/PlayerController.h"

namespace Tarnwick {

void UpgradableTurret::Describe(TypeBuilder<UpgradableTurret>& type) {
    using Self = UpgradableTurret;
    type.Field("data", &Self::_data, Required{})
        .Field("buildProgressBar", &Self::_buildProgressBar, Required{})
        .Field("interactZone", &Self::_interactZone, Required{})
        .Field("takeBrickTickTime", &Self::_takeBrickTickTime)
        .Field("brickTargetMovePoint", &Self::_brickTargetMovePoint, Required{})
        .Field("levelUpVfx", &Self::_levelUpVfx, Required{})
        .Field("levelUpSfx", &Self::_levelUpSfx, Required{});
}

void UpgradableTurret::AdvanceLevel() {
    if (_isMaxed) return;
    _currTakenBricks = 0;
    ++_currLevel;
    // The cap is a count, while levels start from 0: with a cap of 3 the turret is maxed at level
    // 2. This is settled before OnLevelReached, since overrides may read IsMaxed and
    // CurrentBrickCost would otherwise look past the last level.
    _isMaxed =
        _data->IsFinalLevel(_currLevel) || LevelManager::Instance()->CurrentLevel()->MaxTurretLevel() == _currLevel + 1;
    OnLevelReached(_data->DataByLevel(_currLevel));

    if (_isMaxed) {
        _buildProgressBar->SetMaxed();
    } else {
        // The bar gets levels counted from 1, so level 0 is passed as 1, together with the price
        // of the one after it.
        _buildProgressBar->SetNewLevel(_currLevel + 1, CurrentBrickCost());
    }
    GameManager::Instance()->PlayDefaultSound(_levelUpSfx);
    _levelUpVfx.Instantiate(Object().Position());
    LeveledUpEvent.Raise();
}

void UpgradableTurret::OnEnable() {
    ListenWhileEnabled(_interactZone->PlayerEntered, [this] { RestartRoutine(_takingBricks, TakeBricks()); });
    // Leaving stops new requests only; bricks already on their way still land and count.
    ListenWhileEnabled(_interactZone->PlayerExited, [this] { _takingBricks.Stop(); });
}

void UpgradableTurret::ShowBricksLeft(int bricks) {
    _buildProgressBar->SetResourceAmount(bricks, true);
}

Routine UpgradableTurret::TakeBricks() {
    while (!_isMaxed) {
        PlayerController& player = GameManager::Instance()->Player();
        // Without a brick the loop waits a tick and asks again. This covers a player with none to
        // give as well as a full price whose last bricks have yet to land.
        if (Brick* brick = BricksMissing() > 0 ? player.RetrieveBrick(*_brickTargetMovePoint, false) : nullptr) {
            brick->AssignId(++_currTakenBricks);
            brick->MovedToTargetEvent.Subscribe(this, &UpgradableTurret::OnBrickReachedTurret);
        }
        co_await Seconds(_takeBrickTickTime);
    }
}

void UpgradableTurret::OnBrickReachedTurret(Brick& brick) {
    brick.Destroy();
    if (_isMaxed) return;
    // With a price of 5, the brick numbered 3 leaves 2 to go and the one numbered 5 raises the
    // level.
    const int bricksLeft = CurrentBrickCost() - brick.Id();
    if (bricksLeft == 0) {
        AdvanceLevel();
    } else {
        ShowBricksLeft(bricksLeft);
    }
}

}  // namespace Tarnwick
