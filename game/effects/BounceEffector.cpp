/*
 * Runs a two-part tween on the object's scale: out to the enlarged size, then on to an end scale
 * that the caller picks. OnCreate has to come first, since it records the start scale and works
 * out the enlarged one. Bounces on request and the automatic loop share Play, which kills the
 * previous sequence before it builds another.
 */
#include "game/effects/BounceEffector.h"

namespace Tarnwick {

void BounceEffector::Describe(TypeBuilder<BounceEffector>& type) {
    using Self = BounceEffector;
    type.Field("targetBounceScale", &Self::_targetBounceScale)
        .Field("bounceTime", &Self::_bounceTime)
        .Field("bounceDisappearTime", &Self::_bounceDisappearTime)
        .Field("expandEase", &Self::_expandEase)
        .Field("shrinkEase", &Self::_shrinkEase)
        .Field("auto", &Self::_auto)
        .Method("Bounce", &Self::Bounce)
        .Check([](const Self& self) { return self._bounceTime >= 0.f; }, "bounceTime must not be negative");
}

void BounceEffector::Bounce() {
    Play(_startScale, _bounceTime);
}

void BounceEffector::BounceAndDisappear(BounceCallback callback) {
    // The given time covers one half, so the default of 1 second makes the whole disappearance
    // last 2.
    const Tween bounce = Play(Vec3(0.f), _bounceDisappearTime);
    if (callback) bounce.OnComplete(std::move(callback));
}

void BounceEffector::OnCreate() {
    _startScale = Object().LocalScale();
    _targetBounceScaleVec = _startScale * _targetBounceScale;
    if (_auto) Play(_startScale, _bounceTime).SetLoops(Tween::Forever);
}

Tween BounceEffector::Play(Vec3 endScale, float secondsEachWay) {
    _bounceTween.Kill();
    _bounceTween = Sequence(this)
                       .Append(Tweens::Scale(Object(), _targetBounceScaleVec, secondsEachWay).SetEase(_expandEase))
                       .Append(Tweens::Scale(Object(), endScale, secondsEachWay).SetEase(_shrinkEase));
    return _bounceTween;
}

}  // namespace Tarnwick
