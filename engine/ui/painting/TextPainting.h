#pragma once

#include "engine/ui/painting/Painter.h"
#include "engine/ui/widgets/Label.h"

namespace Engine {

struct TextFormat {
    float fontSize = 24.f;
    Color color;
    const TextStyle* style = nullptr;  ///< Plain without one.
    Anchor align;
    bool wrap = false;
};

/// Sets the text in the built-in font, from glyphs rasterised for the very pixel size they are shown at.
void PaintText(const Painter& painter, std::string_view text, const Box& box, const TextFormat& format);

}  // namespace Engine
