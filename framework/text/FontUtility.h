#pragma once

#include "engine/text/Font.h"
#include "framework/Nembril.h"

/// Falls back on a default font for text that a font cannot show. Main thread only.
namespace Nembril::FontUtility {

/// The engine's built-in font, unless another has been set and still lives.
Font& DefaultFont();
void SetDefaultFont(Ref<Font> font);

/// Also true for the characters that need no glyph of their own.
bool FontHasCharacter(const Font& font, char32_t character);
/// The source font when it has every character of the basic plane in the text; else, after a warning, the default one.
Font& ValidateText(Font& sourceFont, std::string_view text);

}  // namespace Nembril::FontUtility
