#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Unicode {

/// Reads the code point at that byte of a UTF-8 text and moves the position past it. None for a malformed sequence.
std::optional<char32_t> ReadCodePoint(std::string_view text, std::size_t& position);
/// The bytes as UTF-8 text without a byte-order mark. They are taken to be UTF-8 unless such a mark says otherwise.
std::string DecodeText(std::string_view bytes);
/// The UTF-8 text in the encoding of that name. Throws `std::invalid_argument` for an unknown one.
std::string EncodeText(std::string_view text, const std::string& encoding);
bool IsWhiteSpace(char32_t codePoint);
/// Whether the bidirectional class is R or AL.
bool IsRightToLeft(char32_t codePoint);
/// Whether the character was already assigned in that version of the standard.
bool IsAssignedIn(char32_t codePoint, int major, int minor);

}  // namespace Platform::Unicode
