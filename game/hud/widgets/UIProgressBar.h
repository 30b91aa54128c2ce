#pragma once

#include "engine/ui/widgets/Graphic.h"
#include "game/Game.h"

namespace Tarnwick {

/// A bar that fills from the left, with a marker that rides on the fill's edge. The marker is anchored at the fill's
/// centre.
class UIProgressBar : public Component {
public:
    static void Describe(TypeBuilder<UIProgressBar>& type);

    void SetPercentage(float percentage);

private:
    Ref<Graphic> _fill;
    Ref<Widget> _fillBorderImage;
};

}  // namespace Tarnwick
