/*
 * A run shows its starting value at once, then a tween feeds each step through `ShowValue`, which
 * keeps bar and text in agreement. At the end the text may change colour, the object bounces and
 * `AnimationEndedEvent` is raised.
 */
#include "game/hud/widgets/UIAnimatedProgressBar.h"

namespace Tarnwick {

void UIAnimatedProgressBar::Describe(TypeBuilder<UIAnimatedProgressBar>& type) {
    type.Base<UIProgressBar>()
        .Field("percentageTxt", &UIAnimatedProgressBar::_percentageTxt, Required{})
        .Field("fullBarTextColor", &UIAnimatedProgressBar::_fullBarTextColor)
        .Field("animationTime", &UIAnimatedProgressBar::_animationTime)
        .Field("bounceScaleOnAnimationEnd", &UIAnimatedProgressBar::_bounceScaleOnAnimationEnd)
        .Field("bounceAnimationTime", &UIAnimatedProgressBar::_bounceAnimationTime);
}

void UIAnimatedProgressBar::DoAnimatedPercentage(float from, float to) {
    ShowValue(from);
    // An earlier run that ended full has left the text in the full colour.
    _percentageTxt->SetColor(_txtColor);
    _tween.Kill();
    _tween = Tweens::Value(this, from, to, _animationTime, [this](float value) { ShowValue(value); });
    // Only a target of exactly 1 counts as full; 0.99 keeps the normal colour.
    _tween.OnComplete([this, to] { OnAnimationEnded(to == 1.f); });
}

void UIAnimatedProgressBar::OnCreate() {
    _txtColor = _percentageTxt->GetColor();
}

void UIAnimatedProgressBar::ShowValue(float value) {
    SetPercentage(value);
    _percentageTxt->SetText(fmt::format("{0}%", ToInt(value * 100.f)));
}

void UIAnimatedProgressBar::OnAnimationEnded(bool isFull) {
    if (isFull) _percentageTxt->SetColor(_fullBarTextColor);
    if (_bounceAnimationTime > 0.f) {
        Tweens::PunchScale(Object(), Vec3(_bounceScaleOnAnimationEnd), _bounceAnimationTime, 1, 0.f);
    }
    // Raised as the bounce starts, so listeners do not wait for it.
    AnimationEndedEvent.Raise();
}

}  // namespace Tarnwick
