/*
 * Changes the case of UTF-8 text under a given culture and finds right-to-left characters. ToCase
 * picks the conversion. Scans go by code point through ReadCodePoint, which moves the position it
 * is given, also past a malformed byte, for which it returns no character.
 */
#include "framework/text/TextUtility.h"

#include "engine/core/Text.h"
#include "framework/text/Format.h"
#include "framework/utilities/Exceptions.h"
#include "platform/text/Unicode.h"

namespace Nembril::TextUtility {
namespace {

namespace Unicode = Platform::Unicode;

/// Where the first character that is not white space starts, and where the last one ends.
std::pair<std::size_t, std::size_t> BoundsWithoutWhiteSpace(std::string_view text) {
    // Empty or all-white text leaves both at the size, which callers see as an empty range. For "
    // ab " the result is 1 and 3.
    std::size_t first = text.size();
    std::size_t last = text.size();
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        if (Unicode::IsWhiteSpace(Unicode::ReadCodePoint(text, position).value_or(U'?'))) continue;
        first = std::min(first, start);
        last = position;
    }
    return {first, last};
}

/// A malformed byte stands for itself.
std::string Utf16Dump(std::string_view text) {
    std::vector<std::uint32_t> units;
    for (std::size_t position = 0; position < text.size();) {
        const auto byte = static_cast<unsigned char>(text[position]);
        const std::uint32_t code = Unicode::ReadCodePoint(text, position).value_or(byte);
        if (code < 0x10000) {
            units.push_back(code);
        } else {
            // Splits the code point into a surrogate pair; 0xd7c0 is 0xd800 less the 0x40 that
            // 0x10000 contributes after the shift. U+1F600 gives D83D DE00.
            units.insert(units.end(), {0xd7c0 + (code >> 10), 0xdc00 + (code & 0x3ff)});
        }
    }
    return fmt::format("{:X}", fmt::join(units, " "));
}

}  // namespace

std::string ToCase(std::string_view item, TextCaseFormat format, const Culture& culture) {
    switch (format) {
        case TextCaseFormat::Raw: return std::string(item);
        case TextCaseFormat::UpperCase: return culture.ToUpper(item);
        case TextCaseFormat::LowerCase: return culture.ToLower(item);
        case TextCaseFormat::SentenceCase: return ToSentenceCase(item, '.', culture);
        case TextCaseFormat::TitleCase: return ToTitleCase(item, culture);
    }
    throw std::out_of_range("Unsupported TextCaseFormat");
}

std::string ToSentenceCase(std::string_view item, char delimiter, const Culture& culture) {
    const auto [first, last] = BoundsWithoutWhiteSpace(item);
    std::vector<std::string> sentences;
    for (const std::string_view piece : Split(item.substr(first, last - first), delimiter)) {
        std::string& sentence = sentences.emplace_back();
        const std::size_t initial = BoundsWithoutWhiteSpace(piece).first;
        // A blank piece stays in the list as an empty string, so its delimiter survives the join
        // but its white space does not: "a. .b" becomes "A..B".
        if (initial == piece.size()) continue;
        std::size_t rest = initial;
        // Called only to move `rest` past the first character, so that one of several bytes is put
        // in upper case whole. "hello. WORLD" becomes "Hello. World".
        Unicode::ReadCodePoint(piece, rest);
        sentence.append(piece.substr(0, initial))
            .append(culture.ToUpper(piece.substr(initial, rest - initial)))
            .append(culture.ToLower(piece.substr(rest)));
    }
    return fmt::to_string(fmt::join(sentences, std::string_view(&delimiter, 1)));
}

std::string ToTitleCase(std::string_view item, const Culture& culture) {
    return culture.ToTitleCase(item);
}

std::string GetNonWrappedVisualStringFromBdiString(std::string_view text, bool, TextCaseFormat caseFormat,
                                                   const Culture& culture) {
    return ToCase(text, caseFormat, culture);
}

// The position is a copy, so the caller's does not move. A malformed byte reads as 0, falls below
// the range and gives false.
bool IsCharacterRAndAlCat(std::string_view text, std::size_t position) {
    const char32_t codePoint = Unicode::ReadCodePoint(text, position).value_or(0);
    return codePoint >= 0x05be && codePoint <= 0x10b7f && Unicode::IsAssignedIn(codePoint, 6, 0) &&
           Unicode::IsRightToLeft(codePoint);
}

bool IsAnyCharacterRightToLeft(std::string_view text) {
    for (std::size_t position = 0; position < text.size();) {
        if (IsCharacterRAndAlCat(text, position)) return true;
        // This read is what advances the loop. Malformed text is reported only if no right-to-left
        // character came before it, since the first of those ends the scan with true.
        if (Unicode::ReadCodePoint(text, position)) continue;
        Exceptions::Throw(std::invalid_argument(
            Format("Exception in Right-To-Left text validation.\nOriginal string:\n{0}\nHex string dump:\n{1}\nInner "
                   "exception:\nThe text is not well-formed UTF-8.",
                   text, Utf16Dump(text))));
        // Should Throw return, the scan ends here and the answer is false.
        break;
    }
    return false;
}

}  // namespace Nembril::TextUtility
