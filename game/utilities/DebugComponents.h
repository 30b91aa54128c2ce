#pragma once

#include "game/Game.h"

namespace Tarnwick {

// Aids for making levels, which content may carry and which do nothing in the running game.

/// Takes its object, with the buttons in it, out of the game.
class DebugButtonsContainer final : public Component {
private:
    void OnCreate() override { Object().Destroy(); }
};

class DebugCheatCodes final : public Component {};
class DebugAdsManagerAdder final : public Component {};
class ChildrenVisualizer final : public Component {};

class DrawBoxCollider final : public Component {
public:
    static void Describe(TypeBuilder<DrawBoxCollider>& type) {
        type.Field("visibile", &DrawBoxCollider::visibile).Field("color", &DrawBoxCollider::color);
    }

    bool visibile = true;
    Color color = Color::FromHex(0x00ff00, 0.8f);
};

class PlayerDebugTeleporter final : public Component {
public:
    static void Describe(TypeBuilder<PlayerDebugTeleporter>& type) {
        type.Field("teleportPoints", &PlayerDebugTeleporter::_teleportPoints)
            .Field("player", &PlayerDebugTeleporter::_player)
            .Check([](const PlayerDebugTeleporter& self) { return self._teleportPoints.size() <= 10; },
                   "there is one teleport point for each of the ten digit keys at most");
    }

private:
    std::vector<Ref<SceneObject>> _teleportPoints;
    Ref<SceneObject> _player;
};

}  // namespace Tarnwick
