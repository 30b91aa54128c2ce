#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

/// A value whose type decides how it travels to an outside SDK. The first alternative is no value.
using ParameterValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;
/// Named values in the order in which they are sent.
using Parameters = std::vector<std::pair<std::string, ParameterValue>>;

}  // namespace Platform
