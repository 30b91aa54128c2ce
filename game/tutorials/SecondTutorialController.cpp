/*
 * Runs the tower lesson: the camera stays on the zombie until the tower is hurt enough, the
 * zombie's death reveals bricks, and the turret's next level opens the way and ends the lesson.
 * The death and level listeners are set in OnStart, not one after another, so a zombie that dies
 * early still reveals the bricks.
 */
#include "game/tutorials/SecondTutorialController.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "game/buildings/DefendedTower.h"
#include "game/enemies/ZombieBehavior.h"
#include "game/turrets/ArcherTurret.h"

namespace Tarnwick {

void SecondTutorialController::Describe(TypeBuilder<SecondTutorialController>& type) {
    using Self = SecondTutorialController;
    type.Base<AbstractTutorialController>()
        .Field("defendedTurret", &Self::_defendedTurret, Required{})
        .Field("defendedTurretHpLostTrigger", &Self::_defendedTurretHpLostTrigger)
        .Field("defendedTurretMarker", &Self::_defendedTurretMarker, Required{})
        .Field("zombieVcam", &Self::_zombieVcam, Required{})
        .Field("playerInvisibleWall", &Self::_playerInvisibleWall, Required{});
}

void SecondTutorialController::OnStart() {
    AbstractTutorialController::OnStart();
    _zombieVcam->SetEnabled(false);
    _firstZombie->Behaviour().OnDeathEvent.Subscribe(this, [this](EnemyBehaviour&) {
        // The price is read at the moment of death, so the player gets what the next level costs.
        // A price of 4 with 6 bricks placed shows 4, while a price of 8 shows all 6.
        ShowBricks(_defendedTurret->CurrentBrickCost());
        _defendedTurretMarker->SetActive(true);
    });
    _defendedTurret->LeveledUpEvent.Subscribe(this, &SecondTutorialController::OnTurretLeveledUp);
}

void SecondTutorialController::StartTutorial() {
    ShowLesson(*_zombieVcam, true);
    _firstZombie->SetMoving(false, false);
    StartRoutine(GiveControlWhenTowerIsHurt());
}

Routine SecondTutorialController::GiveControlWhenTowerIsHurt() {
    // With a maximum of 100 and a trigger of 30, control returns at 70 health or less. The
    // reference lives in the routine's own frame, so the condition can use it by reference across
    // the wait.
    const Ref<DefendedTower> tower = _defendedTurret->DefendedTower();
    // A zombie that dies before it has done the damage must not leave the player frozen.
    co_await Until([&] { return !_firstZombie || tower->Hp() <= tower->MaxHealth() - _defendedTurretHpLostTrigger; });
    ShowLesson(*_zombieVcam, false);
    // The wait can also end because the zombie is gone, and by then the marker may be gone too.
    if (_zombieMarker) _zombieMarker->SetActive(true);
}

void SecondTutorialController::OnTurretLeveledUp() {
    // Only the first level reached ends the lesson; later upgrades must not end it again.
    _defendedTurret->LeveledUpEvent.Unsubscribe(this);
    _defendedTurretMarker->SetActive(false);
    _playerInvisibleWall->SetEnabled(false);
    EndLesson();
}

}  // namespace Tarnwick
