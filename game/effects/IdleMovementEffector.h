/*
 * Bobbing and spinning have separate switches, times and tweens, so either can run alone, and
 * destroying the component ends both through Stop.
 */
#pragma once

#include "game/Game.h"

namespace Tarnwick {

/// Lets its object bob and spin until it is stopped.
class IdleMovementEffector final : public Component {
public:
    static void Describe(TypeBuilder<IdleMovementEffector>& type);

    void Stop();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { Stop(); }

    bool _floats = true;
    Vec3 _offset{0.f, 0.1f, 0.f};
    // Seconds for one way, so a full bob takes twice this, 6 by default.
    float _floatTime = 3.f;
    Ease _floatEase = Ease::InOutQuad;
    bool _rotates = true;
    Vec3 _targetRotation{0.f, 360.f, 0.f};
    float _rotationTime = 5.f;

    Vec3 _startLocPos{0.f};
    Vec3 _startEulers{0.f};
    Tween _floatTween;
    Tween _rotateTween;
};

}  // namespace Tarnwick
