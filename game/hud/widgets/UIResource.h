#pragma once

#include "engine/ui/widgets/Label.h"
#include "game/Game.h"

namespace Tarnwick {

/// The coin counter: its icon bounces when the amount changes, and it shakes when that is too little.
class UIResource final : public Component {
public:
    static void Describe(TypeBuilder<UIResource>& type);

    const Widget& ResourceIcon() const { return *_resourceIcon; }
    void SetAmount(int amount);
    void HighlightNotEnoughResources();

private:
    void OnCreate() override;

    Ref<Widget> _resourceIcon;
    Ref<Label> _resourceText;
    float _targetIconBounceScale = 1.f;
    float _bounceAnimationTime = 0.f;
    float _noResourceAnimationTime = 0.2f;
    Color _noResourceTextColor{1.f, 0.f, 0.f, 1.f};
    float _noResourceShakeStrenght = 100.f;
    Tween _iconEffectTween;
    Tween _noResourceTween;
    float _startScale = 1.f;
    Color _textColor;
    Vec2 _restPosition{0.f};
};

}  // namespace Tarnwick
