#pragma once

#include "engine/ui/touch/EventDispatcher.h"
#include "game/Game.h"

namespace Tarnwick {

/// Enables the UI's event dispatcher on its object when nothing else has brought one by the first frame.
class EventSystemEnabler final : public Component {
private:
    void OnStart() override {
        if (!EventDispatcher::Current()) Object().Get<EventDispatcher>().SetEnabled(true);
    }
};

}  // namespace Tarnwick
