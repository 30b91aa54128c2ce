/*
 * Scales the object between zero and the size recorded in OnCreate. Appear and Disappear share one
 * tween, so whichever is called last cuts the other short.
 */
#include "game/effects/PopUpEffector.h"

namespace Tarnwick {

void PopUpEffector::Describe(TypeBuilder<PopUpEffector>& type) {
    type.Field("autoAppear", &PopUpEffector::_autoAppear)
        .Field("bounceDuration", &PopUpEffector::_bounceDuration)
        .Field("inEase", &PopUpEffector::_inEase)
        .Field("outEase", &PopUpEffector::_outEase)
        .Method("Appear", &PopUpEffector::Appear);
}

void PopUpEffector::Appear() {
    // Growth starts from nothing even when a shrink was only half done.
    Object().SetLocalScale(0.f);
    _tween.Kill();
    _tween = Tweens::Scale(Object(), _startScale, _bounceDuration).SetEase(_inEase);
}

void PopUpEffector::Disappear(bool destroyOnDisappeared, DisappearCallback callback) {
    _tween.Kill();
    _tween = Tweens::Scale(Object(), 0.f, _bounceDuration).SetEase(_outEase).EndWith(this).OnComplete([=, this] {
        // Runs before the destruction, so the callback comes while the object has yet to be
        // destroyed.
        if (callback) callback();
        if (destroyOnDisappeared) Object().Destroy();
    });
}

void PopUpEffector::OnCreate() {
    _startScale = Object().LocalScale();
}

void PopUpEffector::OnStart() {
    if (_autoAppear) Appear();
}

}  // namespace Tarnwick
