#include "platform/text/Unicode.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace Platform::Unicode {

std::optional<char32_t> ReadCodePoint(std::string_view text, std::size_t& position) {
    if (position >= text.size()) return std::nullopt;
    UChar32 codePoint = 0;
    U8_NEXT(text.data(), position, text.size(), codePoint);
    return codePoint < 0 ? std::nullopt : std::optional<char32_t>(codePoint);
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
    return age[0] != 0 && std::pair<int, int>(age[0], age[1]) <= std::pair(major, minor);
}

}  // namespace Platform::Unicode
