#pragma once

#include "engine/ui/widgets/Image.h"
#include "game/hud/widgets/UIAnimatedProgressBar.h"

namespace Tarnwick {

/// Shows how much nearer a won match has brought the next item.
class UIItemProgressBar final : public Component {
public:
    static void Describe(TypeBuilder<UIItemProgressBar>& type);

    void Setup(Ref<Sprite> sprite, float from, float to);

private:
    void OnStart() override;

    Ref<Image> _itemImage;
    Ref<UIAnimatedProgressBar> _bar;
    float _punchScaleOnAnimationEnd = 1.2f;
    float _punchAnimDuration = 1.f;
};

}  // namespace Tarnwick
