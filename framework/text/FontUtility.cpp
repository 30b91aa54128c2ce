/*
 * Keeps one replaceable default font and chooses between it and a given font by the characters of
 * a text.
 */
#include "framework/text/FontUtility.h"

#include "framework/log/Log.h"
#include "platform/text/Unicode.h"

namespace Nembril::FontUtility {
namespace {

Ref<Font> defaultFont;

}  // namespace

Font& DefaultFont() {
    return defaultFont ? *defaultFont : Font::BuiltIn();
}

void SetDefaultFont(Ref<Font> font) {
    defaultFont = font;
}

bool FontHasCharacter(const Font& font, char32_t character) {
    constexpr std::u32string_view alwaysPresent = U"\t\n\r\x7f\u00a0\u2019";
    return alwaysPresent.find(character) != std::u32string_view::npos || font.HasCharacter(character);
}

Font& ValidateText(Font& sourceFont, std::string_view text) {
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        const auto character = Platform::Unicode::ReadCodePoint(text, position);
        // Malformed bytes and characters above U+FFFF are passed over, so U+1F600 alone never
        // causes a fallback. The first other character that is missing decides for the whole text;
        // the default font is not checked for it.
        if (!character || *character > 0xffff || FontHasCharacter(sourceFont, *character)) continue;
        Log::WarningFormat("Unsupported character {0} ({1}) in text \"{2}\"", text.substr(start, position - start),
                           static_cast<std::uint32_t>(*character), text);
        return DefaultFont();
    }
    return sourceFont;
}

}  // namespace Nembril::FontUtility
