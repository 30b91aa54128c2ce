/*
 * Keeps the definitions and takes each through its stages on demand. Add cuts a text into
 * definitions by looking at line starts alone, NodeOf parses one, and PlanOf or AssetOf makes a
 * template plan or an asset of the node. Each result is stored in the definition, so later calls
 * return the same one. A stage that fails stores nothing, so the next call meets the same fault.
 * Faults are thrown as ContentError, most with the file and line.
 */
#include "engine/content/ContentLibrary.h"

#include "engine/content/Content.h"
#include "engine/content/TemplatePlan.h"
#include "engine/core/Text.h"

namespace Engine {
namespace {

const TypeInfo& AssetTypeOf(const Definition& definition) {
    const TypeInfo* type = Types::FindForContent(definition.kind);
    // A type that cannot be created is refused along with unknown ones and those that are no
    // assets.
    if (!type || !type->create || !type->DerivesFrom(TypeOf<DataAsset>())) {
        definition.Fail(fmt::format("unknown asset type '{}'", definition.kind));
    }
    return *type;
}

}  // namespace

void Definition::Fail(std::string_view complaint) const {
    throw ContentError(fmt::format("{}:{}: {}", file, line, complaint));
}

void ContentLibrary::Add(std::string_view text, const std::string& file) {
    Definition* current = nullptr;
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++number;
        const bool isBlank = Trim(line).empty() || Trim(line).starts_with('#');
        // A line that starts with anything but a space, a tab or a closing bracket opens a
        // definition: "Scene Main:" does, while "  Player:" and "]" belong to the one before.
        if (!isBlank && (!current || line.find_first_of(" \t]}") != 0)) current = &Declare(line, file, number);
        // Blank lines and comments are kept, so that a line is as far from its header in this text
        // as in the file, and the parser can count on from the definition's first line.
        if (current) current->text.append(line).push_back('\n');
    }
}

Definition& ContentLibrary::Declare(std::string_view header, const std::string& file, int line) {
    Definition definition{.file = file, .line = line};
    const std::size_t colon = header.find(':');
    // "Scene Main:" gives the kind "Scene" and the name "Main". Whatever follows the colon is left
    // for the parser.
    const auto words = Split(header.substr(0, colon), ' ');
    if (colon == std::string_view::npos || words.size() != 2 || words[0].empty() || words[1].empty()) {
        definition.Fail("expected a definition: 'Kind Name:'");
    }
    definition.kind = words[0];
    definition.name = words[1];
    // Only kind and name together must be unique; a template and a scene may share a name.
    if (const Definition* earlier = Find(definition.kind, definition.name)) {
        definition.Fail(
            fmt::format("{} {} is already defined at {}:{}", words[0], words[1], earlier->file, earlier->line));
    }
    Definition& added = _definitions.emplace_back(std::move(definition));
    // The index holds pointers into `_definitions`, so that container must not move its elements
    // as it grows.
    _byName[added.name].push_back(&added);
    return added;
}

std::span<Definition* const> ContentLibrary::Named(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? std::span<Definition* const>() : found->second;
}

Definition* ContentLibrary::Find(std::string_view kind, std::string_view name) {
    for (Definition* definition : Named(name)) {
        if (definition->kind == kind) return definition;
    }
    return nullptr;
}

Definition& ContentLibrary::Get(std::string_view kind, std::string_view name) {
    Definition* definition = Find(kind, name);
    if (!definition) throw ContentError(fmt::format("There is no {} '{}'", kind, name));
    return *definition;
}

// Matches derived types too, and the first one declared under the name wins. A kind that is no
// known type is passed over here, where AssetTypeOf would throw.
Definition* ContentLibrary::FindAsset(const TypeInfo& type, std::string_view name) {
    for (Definition* definition : Named(name)) {
        const TypeInfo* written = definition->IsAsset() ? Types::FindForContent(definition->kind) : nullptr;
        if (written && written->DerivesFrom(type)) return definition;
    }
    return nullptr;
}

// Goes by text alone: a value that equals a definition's name counts, whatever kind that is and
// whatever the value was meant for. Keys do not count, nor do names within a longer text.
std::vector<Definition*> ContentLibrary::MentionedBy(Definition& definition) {
    std::vector<Definition*> mentioned;
    const auto collect = [&](auto& self, const ContentNode& node) -> void {
        for (Definition* named : Named(node.text)) {
            if (std::ranges::find(mentioned, named) == mentioned.end()) mentioned.push_back(named);
        }
        for (const ContentNode& child : node.children) self(self, child);
    };
    collect(collect, NodeOf(definition));
    return mentioned;
}

const ContentNode& ContentLibrary::NodeOf(Definition& definition) {
    // The text is given up only after parsing has succeeded, so a faulty definition fails again
    // for the next caller, which ParseDuring relies on. For a loaded asset the node is set but
    // empty, and it is not parsed again.
    if (!definition.node) {
        ContentNode document = ContentNode::Parse(definition.text, definition.file, definition.line);
        if (document.AsMap().size() != 1) definition.Fail("expected a definition: 'Kind Name:'");
        definition.node = std::move(document.children.front());
        // Swapping with an empty string hands the memory back, which clear() need not do.
        std::string().swap(definition.text);
    }
    return *definition.node;
}

bool ContentLibrary::IsAbstract(Definition& definition) {
    const ContentNode* flag =
        definition.kind == Definition::TemplateKind ? NodeOf(definition).Find("abstract") : nullptr;
    return flag && flag->AsBool();
}

const TemplatePlan& ContentLibrary::PlanOf(Definition& definition) {
    // Asked first, so the abstract flag is looked up only until there is a plan.
    if (definition.plan) return *definition.plan;
    if (IsAbstract(definition)) definition.Fail(fmt::format("template '{}' is abstract", definition.name));
    definition.plan = std::make_shared<const TemplatePlan>(definition);
    return *definition.plan;
}

DataAsset& ContentLibrary::AssetOf(Definition& definition) {
    // May be an asset that is still being filled: if A refers to B and B back to A, B gets A here
    // before A's fields are complete, and B's OnLoad runs before A's.
    if (definition.asset) return *definition.asset;
    const Instance instance = AssetTypeOf(definition).Create();
    // Known before it is filled, so that assets may refer to one another.
    definition.asset = instance.As<DataAsset>();
    definition.asset->_name = definition.name;
    try {
        Content::Read(NodeOf(definition), instance.View());
        // Comes after the fields are filled, so that it can work from them, and inside the try, so
        // that its faults count as the definition's.
        definition.asset->OnLoad();
        // Nothing is made of an asset's text twice, and models are most of the content.
        definition.node = ContentNode();
    } catch (const ContentError&) {
        // Without this the next call would return the half-filled asset as if it had loaded.
        definition.asset.reset();
        throw;
    } catch (const std::exception& error) {
        definition.asset.reset();
        // Other exceptions become a ContentError that names the place: "items.yaml:12: Sword: "
        // and then the message.
        definition.Fail(fmt::format("{}: {}", definition.name, error.what()));
    }
    return *definition.asset;
}

}  // namespace Engine
