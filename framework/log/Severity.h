#pragma once

#include <cstdint>

#include "framework/Nembril.h"

namespace Nembril {

/// A message has exactly one severity; a filter is a mask of them.
enum class Severity : std::int32_t { None = 0, Info = 1, Warning = 2, Error = 4, All = 7 };
void Describe(TypeBuilder<Severity>& type);

/// The mask that admits every severity, including any that may be added.
inline constexpr auto AnySeverity = static_cast<Severity>(0x7fffffff);

constexpr Severity operator|(Severity a, Severity b) {
    return static_cast<Severity>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool Admits(Severity mask, Severity severity) {
    return (static_cast<std::int32_t>(mask) & static_cast<std::int32_t>(severity)) != 0;
}

}  // namespace Nembril
