#pragma once

#include "game/Game.h"

namespace Tarnwick {

/// Lies under a level and kills whoever falls into it. The player's body is put back at the start.
class KillPlane final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Tarnwick
