#include "framework/json/JsonParser.h"

#include "framework/json/JsonScanner.h"
#include "framework/json/JsonUtility.h"
#include "framework/log/Log.h"
#include "framework/utilities/Exceptions.h"

namespace Nembril::JsonParser {
namespace {

/// Reads the members of one object or array. All levels share one scanner, so no character is read twice.
class LevelReader {
public:
    LevelReader(JsonScanner& scanner, bool isArray, int depth)
        : _scanner(scanner), _depth(depth), _isArray(isArray), _expectsValue(isArray), _key(isArray ? "0" : "") {}

    PropertyTreePtr Read() {
        for (bool isFirst = true; _scanner.SkipWhiteSpace(); isFirst = false) {
            const char character = _scanner.Peek();
            const bool closes = character == '}' || character == ']';
            if ((closes || character == ',') && _expectsValue && !isFirst) CompleteValue();

            if (closes) {
                _scanner.CloseLevel();
                _tree->SetHasSequentialLayout(character == ']');
                break;
            }
            if (character == '{' || character == '[') {
                PropertyTreePtr nested = ReadNested(character == '[');
                if (_key.empty()) return nested;  // The outermost brackets.
                AddMember([&] { _tree->AddPropertyTree(_key, std::move(nested)); });
            } else if (character == ',') {
                ReadComma();
            } else if (character == '"') {
                ReadQuoted();
            } else if (character == ':' && _token != Token::Bare) {
                if (_key.empty()) _scanner.Fail("Read a ':' character, but there is no key before it.");
                _expectsValue = true;
                _scanner.Skip();
            } else {
                ReadBare();
            }
        }
        return std::move(_tree);
    }

private:
    enum class Token { None, Bare, Quoted };

    PropertyTreePtr ReadNested(bool isArray) {
        if (_depth >= MaximumDepth) _scanner.Fail(Format("Nesting is deeper than {0} levels.", MaximumDepth));
        _scanner.Skip();
        return LevelReader(_scanner, isArray, _depth + 1).Read();
    }

    void ReadComma() {
        _scanner.Skip();
        if (!_isArray) return;
        _key = fmt::format_int(++_index).c_str();
        _expectsValue = true;
    }

    void ReadQuoted() {
        if (!_expectsValue) {
            _key = _scanner.ReadString();
            return;
        }
        if (_token == Token::Bare) {
            _scanner.Fail("Read a '\"' character, but currently parsing unenquoted value, this is not allowed!");
        }
        _text = _scanner.ReadString();
        _token = Token::Quoted;
    }

    void ReadBare() {
        if (!_expectsValue) {
            _scanner.Fail(
                Format("Read a '{0}' character, but because currently not parsing neither key, nor value, "
                       "this is not allowed.",
                       _scanner.PeekCharacter()));
        }
        std::string word = _scanner.ReadWord();
        if (_token != Token::None) return;  // Words after the value are dropped.
        _text = std::move(word);
        _token = Token::Bare;
    }

    void CompleteValue() {
        if (_token == Token::None) _scanner.Fail("A value is missing.");
        const auto kind = _token == Token::Quoted ? JsonObjectType::String : JsonUtility::KindOfLiteral(_text);
        if (_token == Token::Bare && kind == JsonObjectType::String) {
            Log::ErrorFormat(
                "The value {0} is not a proper unescaped value in JSON. This will throw exceptions in future updates",
                _text);
        }
        AddMember([&] { _tree->AddProperty(_key, std::make_shared<JsonProperty>(std::move(_text), kind)); });
    }

    template <class Add>
    void AddMember(Add add) {
        try {
            add();
        } catch (const std::invalid_argument& keyIsTaken) {
            Exceptions::Throw(keyIsTaken);
        }
        _key.clear();
        _token = Token::None;
        _expectsValue = false;
    }

    JsonScanner& _scanner;
    PropertyTreePtr _tree = std::make_shared<PropertyTree>();
    int _depth;
    bool _isArray;
    bool _expectsValue;
    std::size_t _index = 0;
    std::string _key;
    std::string _text;
    Token _token = Token::None;
};

}  // namespace

PropertyTreePtr ParseJsonToPropertyTree(std::string_view json, std::size_t start, std::size_t& end) {
    JsonScanner scanner(json, start);
    const bool isArray = start > 0 && start <= json.size() && json[start - 1] == '[';
    PropertyTreePtr tree = LevelReader(scanner, isArray, 0).Read();
    end = scanner.ClosingBracket().value_or(start);
    return tree;
}

}  // namespace Nembril::JsonParser
