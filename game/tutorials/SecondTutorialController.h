#pragma once

#include "game/tutorials/AbstractTutorialController.h"

namespace Engine {
class Collider;
}

namespace Tarnwick {

class ArcherTurret;

/// Teaches building: a zombie goes for the tower, the player beats it, and the bricks raise the tower's first tier.
class SecondTutorialController final : public AbstractTutorialController {
public:
    static void Describe(TypeBuilder<SecondTutorialController>& type);

    void StartTutorial() override;

private:
    void OnStart() override;
    Routine GiveControlWhenTowerIsHurt();
    void OnTurretLeveledUp();

    Ref<ArcherTurret> _defendedTurret;
    int _defendedTurretHpLostTrigger = 10;
    Ref<SceneObject> _defendedTurretMarker;
    Ref<VirtualCamera> _zombieVcam;
    Ref<Collider> _playerInvisibleWall;
};

}  // namespace Tarnwick
