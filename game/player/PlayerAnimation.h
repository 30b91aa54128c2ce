#pragma once

#include "game/player/PlayerController.h"

namespace Tarnwick {

/// Tells the animator of whichever skin the player wears whether he is moving and attacking.
class PlayerAnimation final : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<PlayerController> _controller;
};

}  // namespace Tarnwick
