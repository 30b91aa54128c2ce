#pragma once

#include <random>
#include <string>

#include <fmt/format.h>

namespace Platform {

/// A new random GUID, as 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
inline std::string NewGuidText() {
    std::random_device random;
    const auto bits = [&](unsigned mask) { return random() & mask; };
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", random(), bits(0xffff), bits(0xfff),
                       0x8000 | bits(0x3fff), bits(0xffff), random());
}

}  // namespace Platform
