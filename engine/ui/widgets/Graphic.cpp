/*
 * Skips drawing when nothing would show, and clips a partly filled graphic before its subclass
 * paints it.
 */
#include "engine/ui/widgets/Graphic.h"

#include "engine/ui/painting/Painter.h"

namespace Engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Base<Widget>().Field("color", &Graphic::_color).Field("fillAmount", &Graphic::_fillAmount);
}

void Graphic::Draw(Painter& painter) const {
    if (_color.a <= 0.f || _fillAmount <= 0.f) return;
    if (_fillAmount >= 1.f) return Paint(painter);

    // A copy, so the clip does not outlast this call for the caller's painter.
    Painter clipped = painter;
    Box filled = painter.Bounds();
    filled.max.x = Lerp(filled.min.x, filled.max.x, _fillAmount);
    clipped.Clip(filled);
    Paint(clipped);
}

}  // namespace Engine
