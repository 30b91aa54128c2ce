#pragma once

#include <string>
#include <string_view>

/// Short identifiers, which are ordered by length and then as `Chars` is.
namespace Nembril::SimpleGuid {

inline constexpr std::string_view Chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

/// Random, and drawn without touching the engine's shared generator.
std::string NewGuid(std::size_t length);
std::string FirstGuid(std::size_t length);
/// Throws `std::length_error` when the successor would be longer than `maxLength`; 0 sets no limit.
std::string NextGuid(std::string_view previous, std::size_t maxLength = 0);
/// The first identifier of that length when `previous` is shorter.
std::string NextGuidOfLength(std::string_view previous, std::size_t length);

}  // namespace Nembril::SimpleGuid
