#pragma once

#include <optional>
#include <string_view>

namespace Platform::Unicode {

/// Reads the code point at that byte of a UTF-8 text and moves the position past it. None for a malformed sequence.
std::optional<char32_t> ReadCodePoint(std::string_view text, std::size_t& position);
bool IsWhiteSpace(char32_t codePoint);
/// Whether the bidirectional class is R or AL.
bool IsRightToLeft(char32_t codePoint);
/// Whether the character was already assigned in that version of the standard.
bool IsAssignedIn(char32_t codePoint, int major, int minor);

}  // namespace Platform::Unicode
