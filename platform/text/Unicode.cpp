/*
 * Answers questions about code points and converts between UTF-8 and other encodings, with ICU
 * doing the work. Conversions go through ICU's UTF-16 string.
 */
#include "platform/text/Unicode.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace Platform::Unicode {

std::optional<char32_t> ReadCodePoint(std::string_view text, std::size_t& position) {
    if (position >= text.size()) return std::nullopt;
    UChar32 codePoint = 0;
    // The position moves on even past a malformed sequence, so a caller can skip it and continue.
    // At the end of the text it stays put, which tells the two empty results apart.
    U8_NEXT(text.data(), position, text.size(), codePoint);  // NOLINT(bugprone-inc-dec-in-conditions): in ICU's macro
    return codePoint < 0 ? std::nullopt : std::optional<char32_t>(codePoint);
}

std::string DecodeText(std::string_view bytes) {
    const auto length = static_cast<std::int32_t>(bytes.size());
    std::int32_t markLength = 0;
    UErrorCode status = U_ZERO_ERROR;
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the length goes with it.
    const char* encoding = ucnv_detectUnicodeSignature(bytes.data(), length, &markLength, &status);
    // The UTF-7 mark consists of plain ASCII characters, so ordinary text could start with it.
    // Such bytes are returned unchanged, like those without a mark.
    if (!encoding || !std::string_view(encoding).starts_with("UTF-") || encoding == std::string_view("UTF-7"))
        return std::string(bytes);
    std::string text;
    return icu::UnicodeString(bytes.data() + markLength, length - markLength, encoding).toUTF8String(text);
}

std::string EncodeText(std::string_view text, const std::string& encoding) {
    const auto unicode = icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
    // The first `extract` has no target and just measures; the second fills the buffer of that
    // size.
    std::string bytes(static_cast<std::size_t>(unicode.extract(0, unicode.length(), nullptr, 0, encoding.c_str())), 0);
    unicode.extract(0, unicode.length(), bytes.data(), static_cast<std::uint32_t>(bytes.size()), encoding.c_str());
    // An unknown encoding shows itself only by yielding no bytes for a text that has some.
    if (bytes.empty() && !text.empty()) throw std::invalid_argument("There is no encoding named " + encoding);
    return bytes;
}

bool IsWhiteSpace(char32_t codePoint) {
    return u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

bool IsRightToLeft(char32_t codePoint) {
    const UCharDirection direction = u_charDirection(static_cast<UChar32>(codePoint));
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

bool IsAssignedIn(char32_t codePoint, int major, int minor) {
    UVersionInfo age;
    u_charAge(static_cast<UChar32>(codePoint), age);
    // An age of zero means unassigned. Pairs compare the major number first, so a character from
    // 6.1 counts as assigned in 10.0.
    return age[0] != 0 && std::pair<int, int>(age[0], age[1]) <= std::pair(major, minor);
}

}  // namespace Platform::Unicode
