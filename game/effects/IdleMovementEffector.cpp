/*
 * Keeps two endless tweens, one that swings the local position to either side of its start and one
 * that turns the object at a constant rate. OnCreate records the pose that both are worked out
 * from, OnStart launches those that are switched on, and Stop kills them.
 */
#include "game/effects/IdleMovementEffector.h"

namespace Tarnwick {

void IdleMovementEffector::Describe(TypeBuilder<IdleMovementEffector>& type) {
    using Self = IdleMovementEffector;
    type.Field("floats", &Self::_floats)
        .Field("offset", &Self::_offset)
        .Field("floatTime", &Self::_floatTime)
        .Field("floatEase", &Self::_floatEase)
        .Field("rotates", &Self::_rotates)
        .Field("targetRotation", &Self::_targetRotation)
        .Field("rotationTime", &Self::_rotationTime)
        .Check([](const Self& self) { return self._rotationTime >= 0.f; }, "rotationTime must not be negative");
}

void IdleMovementEffector::Stop() {
    _floatTween.Kill();
    _rotateTween.Kill();
}

void IdleMovementEffector::OnCreate() {
    _startLocPos = Object().LocalPosition();
    _startEulers = Object().LocalEulerAngles();
}

void IdleMovementEffector::OnStart() {
    if (_floats) {
        // Begins at the end where the sequence finishes, so that a new loop starts without a jump:
        // by default y goes from -0.1 to +0.1 and back.
        Object().SetLocalPosition(Object().LocalPosition() - _offset);
        _floatTween = Sequence(this)
                          .Append(Tweens::LocalMove(Object(), _startLocPos + _offset, _floatTime).SetEase(_floatEase))
                          .Append(Tweens::LocalMove(Object(), _startLocPos - _offset, _floatTime).SetEase(_floatEase))
                          .SetLoops(Tween::Forever);
    }
    if (_rotates) {
        // Worked out from the recorded angles, so rounding does not build up over the loops.
        const auto turn = [this](float share) { Object().SetEulerAngles(_startEulers + _targetRotation * share); };
        _rotateTween =
            Tweens::Value(this, 0.f, 1.f, _rotationTime, turn).SetEase(Ease::Linear).SetLoops(Tween::Forever);
    }
}

}  // namespace Tarnwick
