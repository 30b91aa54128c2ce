#pragma once

#include <cstdint>

#include "engine/core/Text.h"

/// More ways to split a text. The pieces point into it.
namespace Karvo::StringExtensions {

using Pieces = std::vector<std::string_view>;

inline Pieces SplitWithoutEmpty(std::string_view text, char separator) {
    Pieces pieces = Engine::Split(text, separator);
    std::erase(pieces, std::string_view());
    return pieces;
}

/// Into at most `count` pieces, the last of which holds the rest. An empty separator splits nothing.
inline Pieces Split(std::string_view text, std::string_view separator, std::size_t count = SIZE_MAX) {
    Pieces pieces;
    while (pieces.size() < count) {
        const bool isLast = separator.empty() || pieces.size() + 1 == count;
        const std::size_t end = isLast ? std::string_view::npos : text.find(separator);
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + separator.size());
    }
    return pieces;
}

inline Pieces Split(std::string_view text, char separator, std::size_t count) {
    return Split(text, std::string_view(&separator, 1), count);
}

}  // namespace Karvo::StringExtensions
