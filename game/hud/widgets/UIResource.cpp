/*
 * Writes the amount and runs two independent effects, an icon bounce and a shake of the whole
 * counter in a warning colour. Both return to the scale, colour and position read once in
 * `OnCreate`, before either has changed them.
 */
#include "game/hud/widgets/UIResource.h"

#include "game/hud/widgets/ScaleBounce.h"

namespace Tarnwick {

void UIResource::Describe(TypeBuilder<UIResource>& type) {
    type.Field("resourceIcon", &UIResource::_resourceIcon, Required{})
        .Field("resourceText", &UIResource::_resourceText, Required{})
        .Field("targetIconBounceScale", &UIResource::_targetIconBounceScale)
        .Field("bounceAnimationTime", &UIResource::_bounceAnimationTime)
        .Field("noResourceAnimationTime", &UIResource::_noResourceAnimationTime)
        .Field("noResourceTextColor", &UIResource::_noResourceTextColor)
        .Field("noResourceShakeStrenght", &UIResource::_noResourceShakeStrenght);
}

void UIResource::SetAmount(int amount) {
    _resourceText->SetText(std::to_string(amount));
    _iconEffectTween.Kill();
    // Ends at the stored scale, so calls in quick succession cannot leave the icon swollen. Every
    // call bounces, even with an unchanged amount.
    _iconEffectTween = ScaleBounce(_resourceIcon->Object(), _targetIconBounceScale, _startScale, _bounceAnimationTime);
}

void UIResource::HighlightNotEnoughResources() {
    _noResourceTween.Kill();
    _resourceText->SetColor(_noResourceTextColor);
    // About its place of rest, or a shake that interrupts another would leave the counter astray.
    _noResourceTween = Tweens::Shake(
        this, [this] { return _restPosition; },
        [this](Vec2 position) { Object().Get<Widget>().SetAnchoredPosition(position); }, _noResourceAnimationTime,
        _noResourceShakeStrenght, 10, 0.f);
    // The colour goes back only when a shake completes. If another shake replaces it, the text
    // stays in the warning colour until the new one is done.
    _noResourceTween.OnComplete([this] { _resourceText->SetColor(_textColor); });
}

void UIResource::OnCreate() {
    _startScale = _resourceIcon->Object().LocalScale().x;
    _textColor = _resourceText->GetColor();
    _restPosition = Object().Get<Widget>().AnchoredPosition();
}

}  // namespace Tarnwick
