/*
 * Makes identifiers either at random or by counting, with `Chars` as the digits.
 */
#include "framework/utilities/SimpleGuid.h"

#include <random>

#include "framework/utilities/ExtensionMethods.h"

namespace Nembril::SimpleGuid {

std::string NewGuid(std::size_t length) {
    std::random_device entropy;
    // Two draws fill the upper and lower 32 bits of the seed.
    RandomGenerator random(static_cast<std::int64_t>(std::uint64_t{entropy()} << 32 | entropy()));
    std::string guid;
    while (guid.size() < length) guid += ExtensionMethods::PickRandom(Chars, random);
    return guid;
}

std::string FirstGuid(std::size_t length) {
    return std::string(length, Chars.front());
}

std::string NextGuid(std::string_view previous, std::size_t maxLength) {
    // Raises the last digit that is not 'z' and resets those after it: "A9z" gives "AA0". A
    // character outside `Chars` becomes '0'.
    if (const std::size_t raised = previous.find_last_not_of(Chars.back()); raised != std::string_view::npos) {
        const std::size_t digit = Chars.find(previous[raised]);
        return std::string(previous.substr(0, raised)) + Chars[digit == std::string_view::npos ? 0 : digit + 1] +
               FirstGuid(previous.size() - raised - 1);
    }
    if (maxLength > 0 && previous.size() >= maxLength) {
        throw std::length_error("Unable to create next guid within provided length.");
    }
    // Reached when every digit is 'z' or there is none: "zz" gives "000", and an empty text "0".
    return FirstGuid(previous.size() + 1);
}

std::string NextGuidOfLength(std::string_view previous, std::size_t length) {
    return previous.empty() || previous.size() < length ? FirstGuid(length) : NextGuid(previous, length);
}

}  // namespace Nembril::SimpleGuid
