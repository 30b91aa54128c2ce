#pragma once

#include "game/Game.h"

namespace Tarnwick {

/// Grows its object out of nothing to the scale it was created with, and shrinks it away again.
class PopUpEffector final : public Component {
public:
    using DisappearCallback = std::function<void()>;

    static void Describe(TypeBuilder<PopUpEffector>& type);

    void Appear();
    void Disappear(bool destroyOnDisappeared, DisappearCallback callback = {});
    void Disappear(DisappearCallback callback) { Disappear(false, std::move(callback)); }

private:
    void OnCreate() override;
    void OnStart() override;

    bool _autoAppear = true;
    float _bounceDuration = 0.5f;
    Ease _inEase = Ease::OutBounce;
    Ease _outEase = Ease::InBounce;

    Tween _tween;
    Vec3 _startScale{1.f};
};

}  // namespace Tarnwick
