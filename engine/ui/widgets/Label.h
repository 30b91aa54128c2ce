#pragma once

#include "engine/content/DataAsset.h"
#include "engine/ui/widgets/Graphic.h"

namespace Engine {

/// The look of a text at any size. Lengths are fractions of the font size.
struct TextStyle final : DataAsset {
    static void Describe(TypeBuilder<TextStyle>& type);

    /// Multiplied by the label's.
    Color color;
    /// How much deeper the colour is at the baseline than at the top, from 0 to 1.
    float shade = 0.f;
    /// How much bolder than the font its strokes are, on each side.
    float weight = 0.f;
    float outline = 0.f;
    Color outlineColor{0.f, 0.f, 0.f, 1.f};
    /// How far the outline is drawn out downwards.
    float drop = 0.f;
    float letterSpacing = 0.f;
};

/// A text in the built-in font, which shrinks when it would not fit the widget.
class Label final : public Graphic {
public:
    static void Describe(TypeBuilder<Label>& type);

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    void SetFontSize(float size) { _fontSize = size; }
    const Ref<TextStyle>& Style() const { return _style; }
    void SetStyle(Ref<TextStyle> style) { _style = style; }

private:
    void Paint(Painter& painter) const override;

    std::string _text;
    float _fontSize = 24.f;
    Ref<TextStyle> _style;
    Anchor _align;
    bool _wrap = false;
};

}  // namespace Engine
