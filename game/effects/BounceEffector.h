#pragma once

#include "game/Game.h"

namespace Tarnwick {

/// Swells its object and lets it shrink back, on request or for ever.
class BounceEffector : public Component {
public:
    using BounceCallback = std::function<void()>;

    static void Describe(TypeBuilder<BounceEffector>& type);

    void Bounce();
    void BounceAndDisappear(BounceCallback callback = {});

protected:
    /// Takes the object's present scale as the one to come back to.
    void OnCreate() override;

private:
    Tween Play(Vec3 endScale, float secondsEachWay);

    float _targetBounceScale = 1.5f;
    float _bounceTime = 1.f;
    float _bounceDisappearTime = 1.f;
    Ease _expandEase = Ease::OutQuad;
    Ease _shrinkEase = Ease::InQuad;
    bool _auto = false;

    Tween _bounceTween;
    Vec3 _startScale{1.f};
    Vec3 _targetBounceScaleVec{1.f};
};

}  // namespace Tarnwick
