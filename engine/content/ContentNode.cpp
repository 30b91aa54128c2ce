/*
 * Turns YAML text into a tree of nodes that know their file and line, and converts nodes to plain
 * values on request. The parser sends events to a builder, which keeps unfinished lists and maps
 * on a stack and hands each finished node to its parent, until the outermost one becomes the root.
 * Readers then use the `As` functions and `Find`, where a mismatch ends in `Fail`, which throws
 * with the place in front.
 */
#include "engine/content/ContentNode.h"

#include <map>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "engine/core/Text.h"

namespace Engine {
namespace {

/// Builds the tree straight from the parser's events, which is much faster than going through its own nodes.
class TreeBuilder final : public YAML::EventHandler {
public:
    // `NodeAt` reads `_file` and `_firstLine`, so both must stay declared before `_root`. The null
    // node made here is the result for an empty document.
    TreeBuilder(const std::string& file, int firstLine)
        : _file(std::make_shared<const std::string>(file)), _firstLine(firstLine), _root(NodeAt({})) {}

    ContentNode TakeRoot() { return std::move(_root); }

    ContentNode NodeAt(const YAML::Mark& mark, ContentNode::Kind kind = ContentNode::Kind::Null) const {
        return {.kind = kind, .file = _file, .line = _firstLine + std::max(mark.line, 0)};
    }

private:
    // A list or map whose end has not come yet. In a map, `key` is set between the event of a key
    // and that of its value.
    struct Open {
        ContentNode node;
        YAML::anchor_t anchor;
        std::optional<ContentNode> key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(NodeAt(mark), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is stored once its node is complete, so in `&a [*a]` nothing is found here.
        if (!_anchors.contains(anchor)) NodeAt(mark).Fail("a value cannot contain itself");
        Add(_anchors[anchor], YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        ContentNode node = NodeAt(mark, ContentNode::Kind::Scalar);
        node.text = text;
        Add(std::move(node), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        _open.push_back({NodeAt(mark, ContentNode::Kind::List), anchor, {}});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({NodeAt(mark, ContentNode::Kind::Map), anchor, {}});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    void Close() {
        // Taken off the stack first, so that `Add` finds the parent on top, or an empty stack for
        // the root.
        Open closed = std::move(_open.back());
        _open.pop_back();
        closed.node.children.shrink_to_fit();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(ContentNode node, YAML::anchor_t anchor) {
        // Stored before the key is set, so an alias does not bring along the key of the anchored
        // entry.
        if (anchor != YAML::NullAnchor) _anchors[anchor] = node;
        if (_open.empty()) {
            _root = std::move(node);
            return;
        }
        Open& parent = _open.back();
        if (parent.node.IsMap()) {
            // A map's nodes arrive as key, value, key, value. For `a: 1` the first call parks `a`,
            // and the second files the node `1` under it.
            if (!parent.key) {
                if (parent.node.Find(node.AsText())) node.Fail(fmt::format("'{}' is written twice", node.text));
                parent.key = std::move(node);
                return;
            }
            node.key = std::move(parent.key->text);
            // An entry counts as written where its key stands, even if its value begins further
            // down.
            node.line = parent.key->line;
            parent.key.reset();
        }
        parent.node.children.push_back(std::move(node));
    }

    std::shared_ptr<const std::string> _file;
    int _firstLine;
    ContentNode _root;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, ContentNode> _anchors;
};

[[noreturn]] void FailExpecting(const ContentNode& node, std::string_view expected) {
    node.Fail(fmt::format("{}expected {}{}", node.key.empty() ? "" : node.key + ": ", expected,
                          node.IsScalar() ? fmt::format(", not '{}'", node.text) : ""));
}

template <class T>
T Expect(const ContentNode& node, std::optional<T> parsed, std::string_view expected) {
    // Lists, maps and null have an empty `text`, so the kind is checked as well as the parsed
    // result.
    if (!node.IsScalar() || !parsed) FailExpecting(node, expected);
    return *parsed;
}

}  // namespace

ContentNode ContentNode::Parse(std::string_view text, const std::string& file, int firstLine) {
    std::istringstream stream{std::string(text)};
    TreeBuilder builder(file, firstLine);
    try {
        // Reads one document. A `ContentError` thrown by the builder is no `YAML::Exception` and
        // passes through the handler unchanged.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        builder.NodeAt(error.mark).Fail(error.msg);
    }
    return builder.TakeRoot();
}

const std::string& ContentNode::AsText() const {
    if (!IsScalar()) FailExpecting(*this, "a text");
    return text;
}

bool ContentNode::AsBool() const {
    return Expect(*this, ParseBool(text), "true or false");
}

int ContentNode::AsInt() const {
    return Expect(*this, ParseNumber<int>(text), "a whole number");
}

float ContentNode::AsFloat() const {
    return Expect(*this, ParseNumber<float>(text), "a number");
}

const std::vector<ContentNode>& ContentNode::AsList() const {
    if (!IsList() && !IsNull()) FailExpecting(*this, "a list");
    return children;
}

const std::vector<ContentNode>& ContentNode::AsMap() const {
    if (!IsMap() && !IsNull()) FailExpecting(*this, "a map");
    return children;
}

const ContentNode* ContentNode::Find(std::string_view entryKey) const {
    // `AsMap` returns `children` itself, which is why the result may be compared with
    // `children.end()`. On null nothing is found; on a scalar or list it throws.
    const auto found = std::ranges::find(AsMap(), entryKey, &ContentNode::key);
    return found == children.end() ? nullptr : &*found;
}

const ContentNode& ContentNode::operator[](std::string_view entryKey) const {
    const ContentNode* entry = Find(entryKey);
    if (!entry) Fail(fmt::format("'{}' is missing", entryKey));
    return *entry;
}

std::string ContentNode::Where() const {
    return fmt::format("{}:{}", file ? *file : "?", line);
}

void ContentNode::Fail(std::string_view complaint) const {
    throw ContentError(fmt::format("{}: {}", Where(), complaint));
}

}  // namespace Engine
