#pragma once

#include <string>

namespace HarnodLib::NumericFormat {

/// Compact text, the same in every culture: 999, 1.5K, 2.25M, 1.235B. Halves round away from zero.
std::string ToKMB(double num);

}  // namespace HarnodLib::NumericFormat
