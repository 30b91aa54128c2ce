/*
 * Provides the steps that lessons share: hiding the marker and the bricks at the start, switching
 * between cameras, revealing bricks and reporting their pick-up to the derived class. The derived
 * class decides the order of the steps and finishes with EndLesson. The object must also carry
 * LastStart, which signals that the level is ready, and LevelController, which is told of the end.
 */
#include "game/tutorials/AbstractTutorialController.h"

#include "engine/cameras/VirtualCamera.h"
#include "game/bricks/Brick.h"
#include "game/core/GameManager.h"
#include "game/enemies/ZombieBehavior.h"
#include "game/levels/LevelController.h"
#include "game/player/PlayerController.h"
#include "game/utilities/LastStart.h"

namespace Tarnwick {

void AbstractTutorialController::Describe(TypeBuilder<AbstractTutorialController>& type) {
    type.Field("firstZombie", &AbstractTutorialController::_firstZombie, Required{})
        .Field("zombieMarker", &AbstractTutorialController::_zombieMarker, Required{})
        .Field("firstBricks", &AbstractTutorialController::_firstBricks)
        .Field("brickMarkerName", &AbstractTutorialController::_brickMarkerName)
        .Check([](const AbstractTutorialController& self) { return !self._firstBricks.empty(); },
               "firstBricks is empty");
}

void AbstractTutorialController::OnCreate() {
    Object().Get<LastStart>().LastStartEvent.Subscribe(this, [this] {
        // The zombie is set idle before the hook, so an override of OnLevelReady can count on
        // that.
        _firstZombie->SetIdle();
        OnLevelReady();
    });
}

void AbstractTutorialController::OnStart() {
    _zombieMarker->SetActive(false);
    for (const auto& brick : _firstBricks) brick->Object().SetActive(false);
}

void AbstractTutorialController::ShowLesson(VirtualCamera& lessonCamera, bool showing) {
    GameManager& game = *GameManager::Instance();
    // The camera pair and the input switch together, so each call with true needs a later one with
    // false, or the player stays unable to move.
    lessonCamera.SetEnabled(showing);
    game.PlayerVCam().SetEnabled(!showing);
    game.Player().Movement().SetInputActive(!showing);
}

void AbstractTutorialController::ShowBricks(std::size_t count) {
    // The count is capped because taking more from a span than it holds is undefined: 8 asked of 5
    // bricks shows 5.
    for (const auto& brick : std::span(_firstBricks).first(std::min(count, _firstBricks.size()))) {
        // Subscribing before the brick becomes active means that no pick-up can be missed.
        brick->PickedUpEvent.Subscribe(this, &AbstractTutorialController::OnBrickPickedUp);
        brick->Object().SetActive(true);
    }
}

void AbstractTutorialController::OnBrickPickedUp(Brick& brick) {
    // Makes a brick count once, even if it is picked up again later.
    brick.PickedUpEvent.Unsubscribe(this);
    for (SceneObject* child : brick.Object().Children()) {
        if (child->Name() == _brickMarkerName) child->SetActive(false);
    }
    OnBrickCollected();
}

void AbstractTutorialController::EndLesson() {
    Object().Get<LevelController>().EndTutorialPhase();
}

}  // namespace Tarnwick
