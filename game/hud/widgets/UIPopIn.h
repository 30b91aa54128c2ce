#pragma once

#include "game/Game.h"

namespace Tarnwick {

/// Lets a window spring up to its full size each time it is shown.
class UIPopIn final : public Component {
public:
    static void Describe(TypeBuilder<UIPopIn>& type) {
        type.Field("fromScale", &UIPopIn::_fromScale).Field("seconds", &UIPopIn::_seconds);
    }

private:
    void OnEnable() override {
        _tween.Kill();
        Object().SetLocalScale(_fromScale);
        _tween = Tweens::Scale(Object(), 1.f, _seconds).SetEase(Ease::OutBack).UseRealTime();
    }

    float _fromScale = 0.8f;
    float _seconds = 0.25f;
    Tween _tween;
};

}  // namespace Tarnwick
