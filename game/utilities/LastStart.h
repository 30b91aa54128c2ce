#pragma once

#include "game/Game.h"

namespace Tarnwick {

/// Says when every other component that starts in the same frame has had its first frame.
class LastStart final : public Component {
public:
    static void Describe(TypeBuilder<LastStart>& type) { type.CallbackOrder(10'000); }

    Event<> LastStartEvent;

private:
    void OnStart() override {
        LastStartEvent.Raise();
        SetEnabled(false);
    }
};

}  // namespace Tarnwick
