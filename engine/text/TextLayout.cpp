/*
 * Decodes a text once, then breaks it into lines at ever smaller font sizes until it fits its box
 * or the size reaches the lower limit. Widths are fractions of the font size, so the box is
 * converted to that unit for each try.
 */
#include "engine/text/TextLayout.h"

#include <bit>

namespace Engine {
namespace {

constexpr float SmallestFontSize = 4.f;
constexpr float ShrinkStep = 0.94f;

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = std::uint8_t(text[i++]);
        // The leading ones give the sequence length: 0 for ASCII, 1 for a stray continuation byte.
        // For c3 a9 the length is 2, the lead leaves 3, and 3 << 6 | 0x29 is U+00E9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7fu >> length);
        int missing = std::max(length - 1, 0);
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing) {
            character = character << 6 | char32_t(text[i++] & 0x3f);
        }
        // A sequence cut short gives one replacement character, and the byte that broke it is
        // decoded afresh.
        result += missing > 0 || length == 1 || length > 4 ? U'\ufffd' : character;
    }
    return result;
}

std::vector<TextLayout::Line> BreakLines(const Font& font, std::u32string_view text, float maxWidth, float spacing) {
    const auto widthOf = [&](std::u32string_view run) {
        // Starts one spacing short, since spacing belongs only between characters.
        float width = run.empty() ? 0.f : -spacing;
        for (const char32_t character : run) width += font.Advance(character) + spacing;
        return width;
    };
    std::vector<TextLayout::Line> lines;
    // With `<=`, an empty text gives one empty line, and so does a final line feed. Fit relies on
    // there being at least one line.
    for (std::size_t start = 0; start <= text.size();) {
        const auto wordEnd = [&](std::size_t from) { return std::min(text.find_first_of(U" \n", from), text.size()); };
        std::size_t end = wordEnd(start);
        while (end < text.size() && text[end] == U' ') {
            const std::size_t next = wordEnd(end + 1);
            // The first word is taken unmeasured, so a word wider than the box gets its own line.
            if (widthOf(text.substr(start, next - start)) > maxWidth) break;
            end = next;
        }
        const auto line = text.substr(start, end - start);
        lines.push_back({std::u32string(line), widthOf(line)});
        start = end + 1;
    }
    return lines;
}

}  // namespace

TextLayout TextLayout::Fit(const Font& font, std::string_view text, float fontSize, Vec2 box, bool wrap,
                           float letterSpacing) {
    const std::u32string characters = DecodeUtf8(text);
    for (;; fontSize *= ShrinkStep) {
        const float room = box.x / fontSize;
        auto lines = BreakLines(font, characters, wrap ? room : INFINITY, letterSpacing);
        // Three lines with a cap height of 0.7 take 2 * 1.2 + 0.7 = 3.1 font sizes.
        const float height = float(lines.size() - 1) * LineHeight + font.CapHeight();
        const bool fits = std::ranges::max(lines, {}, &Line::width).width <= room && height * fontSize <= box.y;
        // The last size may fall below the limit: 4.1 shrinks to 3.854, which is accepted even if
        // the text overflows.
        if (fits || !(fontSize > SmallestFontSize)) return {std::move(lines), fontSize};
    }
}

}  // namespace Engine
