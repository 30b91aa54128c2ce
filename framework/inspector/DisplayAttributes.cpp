/*
 * Converts the header's colour to and from hexadecimal text; writing drops the alpha that reading
 * accepts.
 */
#include "framework/inspector/DisplayAttributes.h"

#include <charconv>

namespace Nembril {

std::string ColoredHeaderAttribute::HexColor() const {
    // Clamps first, so each part fits two digits: 0.5 gives 127.5, rounded to 128, or "80".
    const auto byte = [](float part) { return std::lround(Clamp01(part) * 255.f); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(Color.r), byte(Color.g), byte(Color.b));
}

void ColoredHeaderAttribute::SetHexColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    std::string digits;
    // Short forms double each digit: "f80" becomes "ff8800", then "ff8800ff" with full alpha.
    for (const char digit : text) digits.append(text.size() <= 4 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";

    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Comparing `ptr` with `end` also rejects text whose digits stop early, such as "12345x".
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) rgba = 0xff;
    Color = Engine::Color::FromHex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255.f);
}

}  // namespace Nembril
