#pragma once

#include "game/tutorials/AbstractTutorialController.h"

namespace Engine {
class Collider;
}

namespace Tarnwick {

class BuildableWall;
struct HudEventsChannel;

/// Teaches repairing: a zombie breaks the wall, the player beats it, gathers the bricks and builds the wall up again.
class FirstLevelTutorialController final : public AbstractTutorialController {
public:
    static void Describe(TypeBuilder<FirstLevelTutorialController>& type);

    void StartTutorial() override;

private:
    void OnStart() override;
    void OnLevelReady() override;
    void OnWallDestroyed();
    void OnBrickCollected() override;
    void OnWallRepaired();

    Ref<SceneObject> _wallMarker;
    Ref<BuildableWall> _wall;
    Ref<VirtualCamera> _wallVcam;
    /// Keeps the player from the wall until he has all the bricks.
    Ref<Collider> _wallInivisibleArea;
    int _wallNotifyBricksCount = 8;
    Ref<HudEventsChannel> _uiChannel;
    std::size_t _bricksPickedUp = 0;
};

}  // namespace Tarnwick
