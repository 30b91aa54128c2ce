#pragma once

#include <string>
#include <string_view>

#include "platform/text/Culture.h"

namespace Nembril {

enum class TextCaseFormat { Raw = 0, UpperCase = 1, LowerCase = 2, SentenceCase = 3, TitleCase = 4 };

/// Letter case by a culture's rules, and the direction of writing.
namespace TextUtility {

using Culture = Platform::CultureInfo;

/// Throws `std::out_of_range` for an unknown format.
std::string ToCase(std::string_view item, TextCaseFormat format, const Culture& culture = Culture::Current());
/// Trims the text, raises the first letter after each delimiter and lowers the rest.
std::string ToSentenceCase(std::string_view item, char delimiter = '.', const Culture& culture = Culture::Current());
std::string ToTitleCase(std::string_view item, const Culture& culture = Culture::Current());
/// Only changes the case: putting the characters in visual order is left to whatever draws them.
std::string GetNonWrappedVisualStringFromBdiString(std::string_view text, bool rightToLeft, TextCaseFormat caseFormat,
                                                   const Culture& culture = Culture::Current());

/// Whether the character that starts at that byte is written from right to left in Unicode 6.0.
bool IsCharacterRAndAlCat(std::string_view text, std::size_t position);
/// Malformed text is reported through `Exceptions::Throw`, and answers false.
bool IsAnyCharacterRightToLeft(std::string_view text);

}  // namespace TextUtility

}  // namespace Nembril
