#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/json/JsonProperty.h"

namespace Nembril {

/// A place in a JSON text that only moves forward, and the reading of single tokens there. Its errors count places
/// in UTF-16 units, as the other end of a conversation does.
class JsonScanner {
public:
    JsonScanner(std::string_view text, std::size_t start) : text(text), position(start) {}

    /// False at the end of the text.
    bool SkipWhiteSpace() {
        while (position < text.size()) {
            const std::size_t length = WhiteSpaceLength();
            if (length == 0) return true;
            position += length;
        }
        closingBracket.reset();
        return false;
    }
    char Peek() const { return text[position]; }
    /// All the bytes of the next character.
    std::string_view PeekCharacter() const { return text.substr(position, Next(position) - position); }
    void Skip() { ++position; }
    void CloseLevel() { closingBracket = position++; }
    /// Where the last level was closed; none when the text ended first.
    std::optional<std::size_t> ClosingBracket() const { return closingBracket; }

    /// Reads from an opening quote to the closing one, or to the end of the text.
    std::string ReadString();
    /// Reads a value without quotes, of at least one byte.
    std::string ReadWord();

    /// Throws `InvalidJsonFormatException`. The format gets the place, the details, and then the text around the place.
    template <class... Details>
    [[noreturn]] void Fail(std::string_view format, const Details&... details) const {
        throw InvalidJsonFormatException(Format(format, Place(), details..., Snippet()));
    }

private:
    std::size_t WhiteSpaceLength() const {
        const auto byte = static_cast<unsigned char>(Peek());
        if (byte >= 0x80) return WideWhiteSpaceLength();
        return byte == ' ' || (byte >= '\t' && byte <= '\r') ? 1 : 0;
    }
    std::size_t WideWhiteSpaceLength() const;
    std::size_t Place() const;
    std::string Snippet() const;
    std::size_t Next(std::size_t from) const;
    void ReadEscape(std::string& token);
    char32_t ReadCodeUnit();

    std::string_view text;
    std::size_t position;
    std::optional<std::size_t> closingBracket;
};

}  // namespace Nembril
