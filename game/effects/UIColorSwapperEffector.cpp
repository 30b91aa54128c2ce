/*
 * Runs an endless routine that waits, sets the next colour and wraps round at the end of the list.
 */
#include "game/effects/UIColorSwapperEffector.h"

#include "engine/ui/widgets/Graphic.h"

namespace Tarnwick {

void UIColorSwapperEffector::Describe(TypeBuilder<UIColorSwapperEffector>& type) {
    type.Field("swapTime", &UIColorSwapperEffector::_swapTime).Field("colors", &UIColorSwapperEffector::_colors);
}

void UIColorSwapperEffector::OnStart() {
    // The routine indexes the list and divides by its size, so it must not start on an empty one.
    if (!_colors.empty()) StartRoutine(SwapColors());
}

Routine UIColorSwapperEffector::SwapColors() {
    const Ref<Graphic> graphic = Object().Get<Graphic>();
    for (std::size_t next = 0;; next = (next + 1) % _colors.size()) {
        co_await Seconds(_swapTime);
        graphic->SetColor(_colors[next]);
    }
}

}  // namespace Tarnwick
