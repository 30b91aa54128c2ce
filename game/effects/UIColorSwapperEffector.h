#pragma once

#include "game/Game.h"

namespace Tarnwick {

/// Takes the graphic of its object through a list of colours, over and over.
class UIColorSwapperEffector final : public Component {
public:
    static void Describe(TypeBuilder<UIColorSwapperEffector>& type);

private:
    void OnStart() override;
    Routine SwapColors();

    float _swapTime = 1.f;
    std::vector<Color> _colors;
};

}  // namespace Tarnwick
