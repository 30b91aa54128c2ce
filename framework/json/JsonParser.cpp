/*
 * Builds a property tree from JSON text in a single forward pass, with one LevelReader for each
 * nesting level. A level collects a key and a value as it meets them and adds the member when a
 * comma or closing bracket shows that the value is complete, while a nested level is added as soon
 * as it returns. The levels share the scanner, which carries the position, and the blocks from
 * which leaves are handed out.
 */
#include "framework/json/JsonParser.h"

#include "framework/json/JsonScanner.h"
#include "framework/json/JsonUtility.h"
#include "framework/log/Log.h"
#include "framework/utilities/Exceptions.h"

namespace Nembril::JsonParser {
namespace {

/// Makes the leaves of one text in blocks, which spares an allocation for each. A block lasts as long as any leaf in
/// it.
class LeafBlocks {
public:
    PropertyPtr Make(std::string&& text, JsonObjectType kind) {
        // A block must not grow past its capacity, because that would move the leaves to which
        // earlier pointers lead. A full block is let go here and lives on through its leaves.
        if (!block || block->size() == block->capacity()) {
            block = std::make_shared<std::vector<JsonProperty>>();
            block->reserve(LeavesPerBlock);
        }
        // The pointer leads to the leaf but shares ownership of the whole block.
        return {block, &block->emplace_back(std::move(text), kind)};
    }

private:
    static constexpr std::size_t LeavesPerBlock = 32;

    std::shared_ptr<std::vector<JsonProperty>> block;
};

/// Reads the members of one object or array. All levels share one scanner, so no character is read twice.
class LevelReader {
public:
    LevelReader(JsonScanner& scanner, LeafBlocks& leaves, bool isArray, int depth)
        : scanner(scanner),
          leaves(leaves),
          depth(depth),
          isArray(isArray),
          expectsValue(isArray),
          key(isArray ? "0" : "") {}

    PropertyTreePtr Read() {
        for (bool isFirst = true; scanner.SkipWhiteSpace(); isFirst = false) {
            const char character = scanner.Peek();
            const bool closes = character == '}' || character == ']';
            // An array expects a value from the start, so isFirst lets "[]" pass. In "[1,]" the
            // bracket comes while a second value is expected, and CompleteValue reports it as
            // missing.
            if ((closes || character == ',') && expectsValue && !isFirst) CompleteValue();

            if (closes) {
                scanner.CloseLevel();
                tree->SetHasSequentialLayout(character == ']');
                break;
            }
            if (character == '{' || character == '[') {
                PropertyTreePtr nested = ReadNested(character == '[');
                if (key.empty()) return nested;  // The outermost brackets.
                AddMember([&] { tree->AddPropertyTree(key, std::move(nested)); });
            } else if (character == ',') {
                ReadComma();
            } else if (character == '"') {
                ReadQuoted();
            } else if (character == ':' && token != Token::Bare) {
                if (key.empty())
                    scanner.Fail("JSON error at '{0}' '{1}': Read a ':' character, but there is no key before it.");
                expectsValue = true;
                scanner.Skip();
            } else {
                // A colon after a bare word comes here as well: [12 :30] gives 12, and ":30" is
                // dropped.
                ReadBare();
            }
        }
        // A value still waiting for its comma or bracket when the text ends is left out, so
        // {"a":1,"b":2 without the brace gives only "a".
        return std::move(tree);
    }

private:
    enum class Token { None, Bare, Quoted };

    PropertyTreePtr ReadNested(bool opensArray) {
        // The outermost reader has depth 0, so from there 256 nested brackets are accepted and the
        // next one fails.
        if (depth >= MaximumDepth)
            scanner.Fail("JSON error at '{0}' '{2}': Nesting is deeper than {1} levels.", MaximumDepth);
        scanner.Skip();
        return LevelReader(scanner, leaves, opensArray, depth + 1).Read();
    }

    void ReadComma() {
        scanner.Skip();
        // An object needs nothing here: AddMember has already set the reader to expect a key,
        // which is also why a last comma does no harm.
        if (!isArray) return;
        // Elements are stored under their index, so [7,8] has the keys "0" and "1".
        key = fmt::format_int(++index).c_str();
        expectsValue = true;
    }

    void ReadQuoted() {
        if (!expectsValue) {
            key = scanner.ReadString();
            return;
        }
        if (token == Token::Bare) {
            scanner.Fail(
                "JSON error at '{0}' '{1}': Read a '\"' character, but currently parsing unenquoted value, this is not "
                "allowed!");
        }
        text = scanner.ReadString();
        token = Token::Quoted;
    }

    void ReadBare() {
        if (!expectsValue) {
            scanner.Fail(
                "JSON error at '{0}' '{2}': Read a '{1}' character, but because currently not parsing neither key, nor "
                "value, this is not allowed.",
                scanner.PeekCharacter());
        }
        // The word is read before the test because the scanner must move past it even when it is
        // dropped; otherwise Read would meet the same character forever.
        std::string word = scanner.ReadWord();
        if (token != Token::None) return;  // Words after the value are dropped.
        text = std::move(word);
        token = Token::Bare;
    }

    void CompleteValue() {
        if (token == Token::None) scanner.Fail("JSON error at '{0}' '{1}': A value is missing.");
        // Quotes settle the kind: "12" in quotes stays a string, while a bare 12 is classified by
        // its characters.
        const auto kind = token == Token::Quoted ? JsonObjectType::String : JsonUtility::KindOfLiteral(text);
        if (token == Token::Bare && kind == JsonObjectType::String) {
            Log::ErrorFormat(
                "The value {0} is not a proper unescaped value in JSON. This will throw exceptions in future updates",
                text);
        }
        AddMember([&] { tree->AddProperty(key, leaves.Make(std::move(text), kind)); });
    }

    template <class Add>
    void AddMember(Add add) {
        try {
            add();
        } catch (const std::invalid_argument& keyIsTaken) {
            // Where the policy does not throw, reading goes on with the next member.
            Exceptions::Throw(keyIsTaken);
        }
        // With no value expected, the next quoted string is taken as a key; in an array, ReadComma
        // sets the next index instead.
        key.clear();
        token = Token::None;
        expectsValue = false;
    }

    JsonScanner& scanner;
    LeafBlocks& leaves;
    PropertyTreePtr tree = std::make_shared<PropertyTree>();
    int depth;
    bool isArray;
    bool expectsValue;
    std::size_t index = 0;
    std::string key;
    std::string text;
    Token token = Token::None;
};

}  // namespace

PropertyTreePtr ParseJsonToPropertyTree(std::string_view json, std::size_t start, std::size_t& end) {
    JsonScanner scanner(json, start);
    LeafBlocks leaves;
    // A start of 0 has no character before it to look at. The reader then stands in front of the
    // document's own bracket, which opens a nested level whose tree becomes the result.
    const bool isArray = start > 0 && start <= json.size() && json[start - 1] == '[';
    PropertyTreePtr tree = LevelReader(scanner, leaves, isArray, 0).Read();
    end = scanner.ClosingBracket().value_or(start);
    return tree;
}

}  // namespace Nembril::JsonParser
