#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace Engine {

/// A text broken into lines and made small enough for its box.
struct TextLayout {
    struct Line {
        std::u32string characters;
        float width = 0.f;  ///< As a fraction of the font size.
    };

    static constexpr float LineHeight = 1.2f;

    /// Breaks at line feeds, and with `wrap` also at the spaces before words that would not fit. `letterSpacing` is a
    /// fraction of the font size. Bytes that are not UTF-8 become replacement characters.
    static TextLayout Fit(const Font& font, std::string_view text, float fontSize, Vec2 box, bool wrap,
                          float letterSpacing = 0.f);

    std::vector<Line> lines;
    float fontSize = 0.f;
};

}  // namespace Engine
