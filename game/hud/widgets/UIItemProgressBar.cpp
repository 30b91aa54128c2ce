/*
 * Passes the item's picture and progress to an animated bar, and punches its own scale when the
 * bar's count ends.
 */
#include "game/hud/widgets/UIItemProgressBar.h"

namespace Tarnwick {

void UIItemProgressBar::Describe(TypeBuilder<UIItemProgressBar>& type) {
    type.Field("itemImage", &UIItemProgressBar::_itemImage, Required{})
        .Field("bar", &UIItemProgressBar::_bar, Required{})
        .Field("punchScaleOnAnimationEnd", &UIItemProgressBar::_punchScaleOnAnimationEnd)
        .Field("punchAnimDuration", &UIItemProgressBar::_punchAnimDuration);
}

void UIItemProgressBar::Setup(Ref<Sprite> sprite, float from, float to) {
    _itemImage->SetSprite(sprite);
    _bar->DoAnimatedPercentage(from, to);
}

void UIItemProgressBar::OnStart() {
    // One subscription serves every later `Setup`, as the bar raises the event at the end of each
    // count that completes.
    _bar->AnimationEndedEvent.Subscribe(
        this, [this] { Tweens::PunchScale(Object(), Vec3(_punchScaleOnAnimationEnd), _punchAnimDuration, 1, 0.f); });
}

}  // namespace Tarnwick
