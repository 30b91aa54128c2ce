#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

/// A value whose type decides how it travels to an outside SDK. The first alternative is no value. The last two, the
/// 8-bit integers, have alternatives of their own only so that they are not taken for 32-bit ones: the SDKs take
/// neither, and they are left out.
using ParameterValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                                    std::int8_t, std::uint8_t>;
/// Named values in the order in which they are sent.
using Parameters = std::vector<std::pair<std::string, ParameterValue>>;

}  // namespace Platform
