/*
 * Writes a property tree as compact JSON and supplies the escaping and quoting that the other
 * writers use. Write recurses through subtrees and lets IsWrittenRaw decide whether a property's
 * text needs quotes. Escape has to run before Enquote, which adds the quotes without looking at
 * the text.
 */
#include "framework/json/Json.h"
#include "framework/json/JsonParser.h"
#include "framework/json/JsonUtility.h"
#include "platform/text/Unicode.h"

namespace Nembril {
namespace {

/// Control characters, and those that are invisible or that other readers take for line ends.
bool NeedsUnicodeEscape(char32_t codePoint) {
    constexpr std::pair<char32_t, char32_t> ranges[] = {
        {0x0000, 0x001f}, {0x007f, 0x009f}, {0x00ad, 0x00ad}, {0x0600, 0x0604}, {0x070f, 0x070f}, {0x17b4, 0x17b5},
        {0x200c, 0x200f}, {0x2028, 0x202f}, {0x2060, 0x206f}, {0xfeff, 0xfeff}, {0xfff0, 0xffff}};
    return std::ranges::any_of(ranges,
                               [&](auto range) { return codePoint >= range.first && codePoint <= range.second; });
}

bool IsWrittenRaw(const SmartProperty<std::string>& property) {
    const auto* json = dynamic_cast<const JsonProperty*>(&property);
    // A property that is no JsonProperty carries no JSON kind, so it is written as a string.
    if (!json || json->EnquoteValue()) return false;
    // Objects and arrays go out verbatim; KindOfLiteral would take their text for a string and
    // have it quoted.
    if (json->ObjectType() == JsonObjectType::Object || json->ObjectType() == JsonObjectType::Array) return true;
    // A patch may have put any text into what was a number.
    return JsonUtility::KindOfLiteral(json->Value()) != JsonObjectType::String;
}

void Write(const PropertyTree& tree, std::string& text) {
    const bool isArray = tree.HasSequentialLayout();
    text += isArray ? '[' : '{';
    const char* separator = "";
    for (const auto& [key, property, subtree] : tree.Children()) {
        // The exchange gives an empty text for the first child and a comma from then on.
        text += std::exchange(separator, ",");
        if (!isArray) text += Json::Enquote(Json::Escape(key)) + ':';
        if (subtree) {
            Write(**subtree, text);
        } else {
            text += IsWrittenRaw(*property) ? property->Value() : Json::Enquote(Json::Escape(property->Value()));
        }
    }
    text += isArray ? ']' : '}';
}

}  // namespace

std::string JsonParser::GetJsonFromPropertyTree(const PropertyTree& tree) {
    std::string text;
    Write(tree, text);
    return text;
}

std::string Json::Escape(std::string_view text) {
    constexpr std::string_view specials = "\"\\\b\t\n\f\r";
    // Matches `specials` position by position: a newline is at index 4 there, and index 4 here is
    // `n`. Both must change together.
    constexpr std::string_view letters = "\"\\btnfr";
    std::string escaped;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        const char32_t codePoint = ::Platform::Unicode::ReadCodePoint(text, position).value_or(0xfffd);
        if (const std::size_t special = specials.find(text[start]); special != std::string_view::npos) {
            escaped += {'\\', letters[special]};
        } else if (NeedsUnicodeEscape(codePoint)) {
            // Four digits are enough because the highest escaped range ends at 0xffff.
            escaped += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(codePoint));
        } else {
            escaped += text.substr(start, position - start);
        }
    }
    return escaped;
}

std::string Json::Enquote(std::string_view text) {
    return fmt::format("\"{}\"", text);
}

}  // namespace Nembril
