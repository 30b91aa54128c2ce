#pragma once

#include "engine/ui/widgets/Label.h"
#include "game/hud/widgets/UIProgressBar.h"

namespace Tarnwick {

/// A progress bar that counts from one percentage to another and bounces when it is there.
class UIAnimatedProgressBar final : public UIProgressBar {
public:
    static void Describe(TypeBuilder<UIAnimatedProgressBar>& type);

    /// Both run from 0 to 1.
    void DoAnimatedPercentage(float from, float to);

    Event<> AnimationEndedEvent;

private:
    void OnCreate() override;
    void ShowValue(float value);
    void OnAnimationEnded(bool isFull);

    Ref<Label> _percentageTxt;
    Color _fullBarTextColor;
    float _animationTime = 0.f;
    float _bounceScaleOnAnimationEnd = 1.15f;
    float _bounceAnimationTime = 0.5f;
    Color _txtColor;
    Tween _tween;
};

}  // namespace Tarnwick
