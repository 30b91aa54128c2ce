#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A fault in a content file. The message is one line that begins with the file and the line number.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of a YAML document that remembers where it was written. Whatever it is asked for and does not hold is a
/// `ContentError` that names that place.
class ContentNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    /// Refuses duplicate keys. `firstLine` is the number of the text's first line in its file.
    static ContentNode Parse(std::string_view text, const std::string& file, int firstLine = 1);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    /// The items of a list; null counts as an empty one.
    const std::vector<ContentNode>& AsList() const;
    /// The entries of a map in written order, each with its `key`; null counts as an empty one.
    const std::vector<ContentNode>& AsMap() const;
    const ContentNode* Find(std::string_view entryKey) const;
    /// Like `Find`, but a missing entry is an error.
    const ContentNode& operator[](std::string_view entryKey) const;

    /// "file:line"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view complaint) const;

    Kind kind = Kind::Null;
    std::string key;
    std::string text;
    std::vector<ContentNode> children;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}  // namespace Engine
