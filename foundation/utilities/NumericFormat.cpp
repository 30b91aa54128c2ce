/*
 * Shortens a number to billions, millions or thousands by trying the largest unit first.
 */
#include "foundation/utilities/NumericFormat.h"

#include <cmath>

#include <fmt/format.h>

namespace HarnodLib::NumericFormat {

std::string ToKMB(double num) {
    struct Unit {
        double size;
        double smallestStep;
        char suffix;
    };
    for (const Unit unit : {Unit{1e9, 1e6, 'B'}, Unit{1e6, 1e4, 'M'}, Unit{1e3, 1e2, 'K'}}) {
        // Anything above 999 already counts as thousands, so 999.5 does not stay plain.
        if (std::abs(num) <= unit.size - 1) continue;
        // Rounds to whole steps first: 1234567 is 123 steps of 10000, and 123 / 100 gives 1.23M.
        return fmt::format("{}{}", std::round(num / unit.smallestStep) / (unit.size / unit.smallestStep), unit.suffix);
    }
    return fmt::format("{}", num);
}

}  // namespace HarnodLib::NumericFormat
