/*
 * Registers the fields of text styles and labels for content, and paints a label by passing its
 * settings to PaintText along with the box to fit.
 */
#include "engine/ui/widgets/Label.h"

#include "engine/ui/painting/TextPainting.h"

namespace Engine {

void TextStyle::Describe(TypeBuilder<TextStyle>& type) {
    type.Field("color", &TextStyle::color)
        .Field("shade", &TextStyle::shade)
        .Field("weight", &TextStyle::weight)
        .Field("outline", &TextStyle::outline)
        .Field("outlineColor", &TextStyle::outlineColor)
        .Field("drop", &TextStyle::drop)
        .Field("letterSpacing", &TextStyle::letterSpacing);
}

void Label::Describe(TypeBuilder<Label>& type) {
    type.Base<Graphic>()
        .Field("text", &Label::_text)
        .Field("fontSize", &Label::_fontSize)
        .Field("style", &Label::_style)
        .Field("align", &Label::_align)
        .Field("wrap", &Label::_wrap)
        .Check([](const Label& label) { return label._fontSize > 0.f; }, "fontSize must be above 0");
}

void Label::Paint(Painter& painter) const {
    // Without a style this passes null, which PaintText replaces with a plain one.
    PaintText(painter, _text, painter.Bounds(), {_fontSize, GetColor(), _style.Get(), _align, _wrap});
}

}  // namespace Engine
