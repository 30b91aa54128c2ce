/*
 * Sets the fill and moves the marker to its edge.
 */
#include "game/hud/widgets/UIProgressBar.h"

namespace Tarnwick {

void UIProgressBar::Describe(TypeBuilder<UIProgressBar>& type) {
    type.Field("fill", &UIProgressBar::_fill, Required{})
        .Field("fillBorderImage", &UIProgressBar::_fillBorderImage, Required{});
}

void UIProgressBar::SetPercentage(float percentage) {
    _fill->SetFillAmount(percentage);
    // Measured from the centre: 0.75 of a 200 wide fill puts the marker at 0.25 * 200 = 50.
    const float x = (Clamp01(percentage) - 0.5f) * _fill->Size().x;
    _fillBorderImage->SetAnchoredPosition({x, _fillBorderImage->AnchoredPosition().y});
}

}  // namespace Tarnwick
