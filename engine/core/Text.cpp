/*
 * Small ASCII text helpers that copy no characters, so what Trim and Split return is valid only as
 * long as the caller's text.
 */
#include "engine/core/Text.h"

#include <algorithm>

namespace Engine {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    // Nothing but white space, or nothing at all: the empty result still points into the text.
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        // Without a further separator `end` is npos and the rest is taken. "a,,b" gives "a", ""
        // and "b"; an empty text gives one empty piece.
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Maps A to Z alone, whatever the locale; other bytes must match exactly.
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace Engine
