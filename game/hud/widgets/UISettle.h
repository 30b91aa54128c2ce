#pragma once

#include "engine/ui/layout/CanvasGroup.h"
#include "game/Game.h"

namespace Tarnwick {

/// Keeps the buttons in and under its object deaf for a moment each time it is shown, so that a finger still busy with
/// what stood there before lands on nothing. It drives the `CanvasGroup` beside it, in real time, since a screen may
/// come up while the game stands still.
class UISettle final : public Component {
public:
    static void Describe(TypeBuilder<UISettle>& type) { type.Field("seconds", &UISettle::_seconds); }

private:
    void OnEnable() override {
        _shownAt = Time::RealNow();
        Object().Get<CanvasGroup>().SetInteractable(false);
    }

    void OnUpdate() override {
        if (Time::RealNow() - _shownAt >= _seconds) Object().Get<CanvasGroup>().SetInteractable(true);
    }

    float _seconds = 0.5f;
    double _shownAt = 0.0;
};

}  // namespace Tarnwick
