#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// The text without ASCII white space at its ends.
std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Compares ASCII letters regardless of case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// "true" or "false" in any letter case, with white space around it or not.
std::optional<bool> ParseBool(std::string_view text);

/// A whole text as one number, the same in every locale: white space around it and a leading sign are allowed.
/// None when it is anything else or does not fit `T`.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace Engine
