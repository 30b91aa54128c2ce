/*
 * Runs the wall lesson as a chain in which each event arms the next. The fall of the wall returns
 * control to the player, the zombie's death reveals the bricks, the last pick-up opens the way to
 * the wall, and the wall's brick count ends the lesson. The wall's handlers unsubscribe
 * themselves, so later damage or building does not replay a step.
 */
#include "game/tutorials/FirstLevelTutorialController.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "game/buildings/BuildableWall.h"
#include "game/enemies/ZombieBehavior.h"
#include "game/hud/HudEventsChannel.h"

namespace Tarnwick {

void FirstLevelTutorialController::Describe(TypeBuilder<FirstLevelTutorialController>& type) {
    using Self = FirstLevelTutorialController;
    type.Base<AbstractTutorialController>()
        .Field("wallMarker", &Self::_wallMarker, Required{})
        .Field("wall", &Self::_wall, Required{})
        .Field("wallVcam", &Self::_wallVcam, Required{})
        .Field("wallInivisibleArea", &Self::_wallInivisibleArea, Required{})
        .Field("wallNotifyBricksCount", &Self::_wallNotifyBricksCount)
        .Field("uiChannel", &Self::_uiChannel, Required{});
}

void FirstLevelTutorialController::OnStart() {
    // The base hides the zombie's marker and the bricks; only what belongs to the wall is left to
    // do here.
    AbstractTutorialController::OnStart();
    _wallMarker->SetActive(false);
    _wallVcam->SetEnabled(false);
}

void FirstLevelTutorialController::OnLevelReady() {
    _wall->HideRepairIcon();
}

void FirstLevelTutorialController::StartTutorial() {
    ShowLesson(*_wallVcam, true);
    _wall->DestroyedEvent.Subscribe(this, &FirstLevelTutorialController::OnWallDestroyed);
    _firstZombie->SetMoving(false, true);
}

void FirstLevelTutorialController::OnWallDestroyed() {
    _wall->DestroyedEvent.Unsubscribe(this);
    ShowLesson(*_wallVcam, false);
    _zombieMarker->SetActive(true);
    // This is subscribed only once the wall is down, so the chain depends on the zombie outliving
    // it.
    _firstZombie->Behaviour().OnDeathEvent.Subscribe(this, [this](EnemyBehaviour&) {
        _zombieMarker->SetActive(false);
        ShowBricks(_firstBricks.size());
    });
}

void FirstLevelTutorialController::OnBrickCollected() {
    // With 5 bricks the first four calls return here and the fifth goes on. Each brick reports
    // only once, so the count cannot run ahead.
    if (++_bricksPickedUp < _firstBricks.size()) return;
    _wallInivisibleArea->SetEnabled(false);
    _wallMarker->SetActive(true);
    // The wall reports at a count of its own, which is not derived from the number of bricks laid
    // out.
    _wall->SetNotifyBricksCount(_wallNotifyBricksCount);
    _wall->TargetBricksCountReached.Subscribe(this, &FirstLevelTutorialController::OnWallRepaired);
}

void FirstLevelTutorialController::OnWallRepaired() {
    _wall->TargetBricksCountReached.Unsubscribe(this);
    _wallMarker->SetActive(false);
    _uiChannel->ShowMessage.Raise("Survive!", 4.f);
    EndLesson();
}

}  // namespace Tarnwick
