#include "framework/json/JsonScanner.h"

#include "engine/core/Text.h"
#include "platform/text/Unicode.h"

namespace Nembril {
namespace {

namespace Unicode = ::Platform::Unicode;

constexpr char32_t Replacement = 0xfffd;

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xd800 && unit < 0xdc00;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xdc00 && unit < 0xe000;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    constexpr unsigned char leads[] = {0x00, 0xc0, 0xe0, 0xf0};
    // Counts the bytes after the first: 0x20ac passes two of the limits, so it takes three bytes,
    // e2 82 ac. The code point must not exceed 0x10ffff, which a joined surrogate pair cannot.
    int trailing = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
    text += static_cast<char>(leads[trailing] | codePoint >> (6 * trailing));
    while (trailing-- > 0) text += static_cast<char>(0x80 | (codePoint >> (6 * trailing) & 0x3f));
}

std::size_t Utf16Length(char lead) {
    // A lead byte from 0xf0 on starts a four-byte character, which UTF-16 writes as a pair.
    return static_cast<unsigned char>(lead) >= 0xf0 ? 2 : 1;
}

}  // namespace

std::string JsonScanner::ReadString() {
    std::string token;
    // The position must be on the opening quote, which is passed over unseen.
    Skip();
    while (position < text.size()) {
        const std::size_t start = position;
        while (position < text.size() && Peek() != '"' && Peek() != '\\') Skip();
        token += text.substr(start, position - start);
        // A text that ends inside the string yields what was read so far, without an error.
        if (position == text.size()) break;
        const char stop = text[position];
        ++position;
        if (stop == '"') break;
        ReadEscape(token);
    }
    return token;
}

std::string JsonScanner::ReadWord() {
    if (Peek() == '\\') Fail("JSON error at '{0}' '{1}': Read a backslash outside a key or a value.");
    std::string token;
    while (position < text.size() && WhiteSpaceLength() == 0) {
        switch (const char character = Peek()) {
            // The delimiter stays unread for the caller to act on. A colon is not among them, so
            // 12:30 is one word.
            case '"':
            case ',':
            case '[':
            case ']':
            case '{':
            case '}': return token;
            case '\\':
                Skip();
                ReadEscape(token);
                break;
            default: token += character; Skip();
        }
    }
    return token;
}

void JsonScanner::ReadEscape(std::string& token) {
    if (position == text.size()) return;
    // The two strings run in parallel: n stands at index 5, and so does the line feed it means.
    constexpr std::string_view letters = "\"\\/bfnrt";
    constexpr std::string_view meanings = "\"\\/\b\f\n\r\t";
    if (const std::size_t simple = letters.find(Peek()); simple != std::string_view::npos) {
        token += meanings[simple];
        Skip();
        return;
    }
    if (Peek() != 'u') {
        // Taken first, because ReadCodePoint moves the position past the character.
        const std::string_view character = PeekCharacter();
        const std::uint32_t code = Unicode::ReadCodePoint(text, position).value_or(Replacement);
        throw InvalidJsonFormatException(
            Format("The incoming character '{0}' ({1}) is not a valid escaped character!", character, code));
    }

    Skip();
    char32_t unit = ReadCodeUnit();
    if (IsHighSurrogate(unit) && text.substr(position).starts_with("\\u")) {
        const std::size_t afterHigh = std::exchange(position, position + 2);
        if (const char32_t low = ReadCodeUnit(); IsLowSurrogate(low)) {
            unit = 0x10000 + ((unit & 0x3ff) << 10 | (low & 0x3ff));
        } else {
            position = afterHigh;
        }
    }
    // UTF-8 has no form for half a pair.
    AppendUtf8(token, IsHighSurrogate(unit) || IsLowSurrogate(unit) ? Replacement : unit);
}

char32_t JsonScanner::ReadCodeUnit() {
    const std::size_t start = position;
    int count = 0;
    // Counts four characters, not bytes, so the message below does not cut one in half.
    for (; count < 4 && position < text.size(); ++count) position = Next(position);
    const std::string_view sequence = text.substr(start, position - start);

    const std::string_view digits = Trim(sequence);
    std::uint16_t unit = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
    // Conversion stops without an error at the first character that is no hexadecimal digit, as in
    // "12g4", so the stop must be compared with the end.
    if (count < 4 || error != std::errc() || stop != digits.data() + digits.size()) {
        throw InvalidJsonFormatException(
            Format("The incoming unicode sequence '0x{0}' can not be parsed to an integer!", sequence));
    }
    return unit;
}

std::size_t JsonScanner::Place() const {
    std::size_t place = 0;
    // With "é😀" before the position, six bytes give place 3: one unit and a pair.
    for (std::size_t i = 0; i < position; i = Next(i)) place += Utf16Length(text[i]);
    return place;
}

std::string JsonScanner::Snippet() const {
    constexpr std::size_t lead = 10;
    constexpr std::size_t snippetLength = 30;
    const std::size_t place = Place();
    // The smaller of the two keeps the unsigned subtraction from wrapping near the beginning:
    // place 4 starts at 0, place 25 at 15.
    const std::size_t from = place - std::min(place, lead);
    std::string snippet;
    for (std::size_t i = 0, unit = 0; i < text.size() && unit < from + snippetLength; i = Next(i)) {
        // Adds whole characters, so a pair in the last unit makes the snippet 31 units long.
        if (unit >= from) snippet += text.substr(i, Next(i) - i);
        unit += Utf16Length(text[i]);
    }
    return snippet;
}

std::size_t JsonScanner::WideWhiteSpaceLength() const {
    // ReadCodePoint advances this copy, and the difference is the length in bytes; the position
    // itself stays put.
    std::size_t end = position;
    const auto codePoint = Unicode::ReadCodePoint(text, end);
    return codePoint && Unicode::IsWhiteSpace(*codePoint) ? end - position : 0;
}

std::size_t JsonScanner::Next(std::size_t from) const {
    // Moves the by-value parameter past one character; the loops above rely on that progress to
    // end.
    Unicode::ReadCodePoint(text, from);
    return from;
}

}  // namespace Nembril
