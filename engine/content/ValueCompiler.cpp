/*
 * Turns content nodes into setters, choosing by the kind of the target type. Compound kinds
 * compile their parts through `Compile` again, so a nested value becomes a tree of closures that
 * mirrors the node. Bad content is reported through `Fail` on the node while compiling; the
 * closures then only write to the address they are given. They hold references to the type
 * descriptions, which must therefore outlive them.
 */
#include "engine/content/ValueCompiler.h"

#include "engine/content/Binding.h"
#include "engine/content/Content.h"
#include "engine/core/Text.h"

namespace Engine {
namespace {

using Setter = ValueCompiler::Setter;

// Numbers are first parsed straight from the text, and the node's own conversion is the fallback.
// Kinds without a case of their own are read as 64-bit integers; whether the value fits the real
// type is left to `CompileScalar`. The enum case relies on `Fail` not returning, or it would run
// on into the integer case.
Scalar ReadScalar(const ContentNode& node, const TypeInfo& type) {
    switch (type.kind) {
        case TypeKind::Bool: return node.AsBool();
        case TypeKind::Text: return node.AsText();
        case TypeKind::Float: return ParseNumber<double>(node.text).value_or(node.AsFloat());
        case TypeKind::Enum:
            if (const auto* enumerator = type.FindEnumerator(node.AsText())) return enumerator->value;
            node.Fail(fmt::format("'{}' is not a {}", node.text, type.ShortName()));
        default:
            if (const auto number = ParseNumber<std::int64_t>(node.text)) return *number;
            return std::int64_t{node.AsInt()};
    }
}

// Stores the scalar in a throwaway instance first. A refusal is thus reported here, with the node
// at hand, and the returned setter can ignore the result of `setScalar`.
Setter CompileScalar(const ContentNode& node, const TypeInfo& type) {
    Scalar scalar = ReadScalar(node, type);
    if (!type.setScalar(type.Create().data.get(), scalar)) node.Fail(fmt::format("{} is out of range", node.text));
    return [&type, scalar = std::move(scalar)](void* target, const TemplateCopy*) { type.setScalar(target, scalar); };
}

// Searches the bases too, since a type without checks of its own may inherit some.
bool HasChecks(const TypeInfo& type) {
    return !type.checks.empty() ||
           std::ranges::any_of(type.bases, [](const auto& base) { return HasChecks(*base.type); });
}

// Bases go first, so a derived type's check can count on those of its bases having held.
void RunChecks(Value object, const ContentNode& node) {
    for (const TypeInfo::Base& base : object.type->bases) RunChecks(object.As(*base.type), node);
    for (const TypeInfo::Check& check : object.type->checks) {
        if (!check.holds(object.data)) node.Fail(fmt::format("{}: {}", object.type->ShortName(), check.complaint));
    }
}

// True for classes stored field by field. Those with their own reader, and bindings, must go
// through `Compile` instead.
bool IsRecord(const TypeInfo& type) {
    return type.kind == TypeKind::Class && !type.read && !type.Is<Binding>();
}

}  // namespace

// The order of the tests matters: null comes first, so a custom reader is never handed a null
// node, and the reader comes before the kind, so it overrides the usual handling of that kind.
Setter ValueCompiler::Compile(const ContentNode& node, const TypeInfo& type) const {
    if (node.IsNull()) {
        // What cannot be empty keeps its default.
        return [&type](void* target, const TemplateCopy*) {
            if (type.clear) type.clear(target);
        };
    }
    // `type.read` runs now, while the closure is being made; only the store function it returns
    // runs for each copy.
    if (type.read) return [store = type.read(node)](void* target, const TemplateCopy*) { store(target); };
    switch (type.kind) {
        case TypeKind::List: return CompileList(node, type);
        case TypeKind::Map: return CompileMap(node, type);
        case TypeKind::Shared: return CompileShared(node, type);
        case TypeKind::Reference: return CompileReference(node, type);
        case TypeKind::Class: return type.Is<Binding>() ? CompileBinding(node) : CompileRecord(node, type);
        case TypeKind::Optional:
            // The optional must hold a value before the inner setter has an address to write to. A
            // null node never gets here, so it leaves the optional cleared instead.
            return [&type, set = Compile(node, type.element())](void* target, const TemplateCopy* copy) {
                set(type.emplace(target).data, copy);
            };
        default: return CompileScalar(node, type);
    }
}

// Records skip `CompileRecord` and its trial instance: the checks run on the real object, after
// its fields are stored, so they also see values it already had in fields the node leaves out.
void ValueCompiler::Fill(const ContentNode& node, Value object) const {
    if (!IsRecord(*object.type)) return Compile(node, *object.type)(object.data, nullptr);
    CompileFields(node, *object.type)(object.data, nullptr);
    RunChecks(object, node);
}

Setter ValueCompiler::CompileRecord(const ContentNode& node, const TypeInfo& type) const {
    Setter set = CompileFields(node, type);
    if (HasChecks(type)) {
        // The checks need a whole object, so a default instance is filled and tested once. It has
        // no copy to point into, so checks see scene references unset.
        const Instance trial = type.Create();
        set(trial.data.get(), nullptr);
        RunChecks(trial.View(), node);
    }
    return set;
}

// A list gives fields by position and a map gives them by name. For fields a, b and c, a list of
// two values sets a and b and leaves c at its default, while a list of four fails.
Setter ValueCompiler::CompileFields(const ContentNode& node, const TypeInfo& type) const {
    const std::vector<const FieldInfo*> fields = type.AllFields();
    const std::vector<ContentNode>& entries = node.IsList() ? node.children : node.AsMap();
    // Must come before the loop, which indexes `fields` by position without a bounds check.
    if (entries.size() > fields.size() && node.IsList())
        node.Fail(fmt::format("too many values for a {}", type.ShortName()));

    std::vector<std::pair<const FieldInfo*, Setter>> setters;
    std::vector<const FieldInfo*> given;
    for (const ContentNode& entry : entries) {
        // Each pass adds one setter, so the number of setters is also the position of this entry.
        const FieldInfo* field = node.IsList() ? fields[setters.size()] : type.FindField(entry.key);
        if (!field) entry.Fail(fmt::format("{} has no field '{}'", type.ShortName(), entry.key));
        setters.emplace_back(field, Compile(entry, field->type()));
        // A null entry still gets a setter but does not count as given, so a required field
        // written as null is reported as missing.
        if (!entry.IsNull()) given.push_back(field);
    }
    for (const FieldInfo* field : fields) {
        if (field->attributes.Has<Required>() && std::ranges::find(given, field) == given.end()) {
            node.Fail(fmt::format("{} needs '{}'", type.ShortName(), field->name));
        }
    }
    return [&type, setters = std::move(setters)](void* target, const TemplateCopy* copy) {
        for (const auto& [field, set] : setters) set(field->Of({target, &type}).data, copy);
    };
}

Setter ValueCompiler::CompileList(const ContentNode& node, const TypeInfo& type) const {
    const TypeInfo& element = type.element();
    std::vector<Setter> setters;
    for (const ContentNode& item : node.IsScalar() ? std::span(&node, 1) : std::span(node.AsList())) {
        if (element.kind == TypeKind::Reference && item.text.ends_with("/*")) {
            const int parent = FindObject(std::string_view(item.text).substr(0, item.text.size() - 2), item);
            for (const int child : _layout->Objects()[parent].children) {
                setters.push_back(CompileReferenceTo(child, item, element));
            }
        } else {
            setters.push_back(Compile(item, element));
        }
    }
    return [&type, setters = std::move(setters)](void* target, const TemplateCopy* copy) {
        // Clearing drops default elements, so the list holds just what the content gives. The full
        // size is set before any element's address is taken, as growing later could move the
        // elements.
        type.clear(target);
        type.resize(target, setters.size());
        for (std::size_t i = 0; i < setters.size(); ++i) setters[i](type.at(target, i).data, copy);
    };
}

Setter ValueCompiler::CompileMap(const ContentNode& node, const TypeInfo& type) const {
    std::vector<std::pair<Instance, Setter>> entries;
    for (const ContentNode& entry : node.AsMap()) {
        const Instance key = type.key().Create();
        // The key's text is wrapped in a scalar node so that it is parsed and checked like any
        // other value, with errors pointing at the entry's file and line.
        Fill({.kind = ContentNode::Kind::Scalar, .text = entry.key, .file = entry.file, .line = entry.line},
             key.View());
        entries.emplace_back(key, Compile(entry, type.element()));
    }
    return [&type, entries = std::move(entries)](void* target, const TemplateCopy* copy) {
        type.clear(target);
        for (const auto& [key, set] : entries) set(type.entry(target, key.data.get()).data, copy);
    };
}

Setter ValueCompiler::CompileShared(const ContentNode& node, const TypeInfo& type) const {
    const TypeInfo* held = &type.element();
    ContentNode fields = node;
    // A "type" entry picks a derived type, unless the declared type has a field of that name; then
    // the entry is an ordinary value for that field.
    if (const ContentNode* name = node.IsMap() && !held->FindField("type") ? node.Find("type") : nullptr) {
        held = Types::FindForContent(name->AsText());
        if (!held || !held->DerivesFrom(type.element())) {
            name->Fail(fmt::format("'{}' is not a kind of {}", name->text, type.element().ShortName()));
        }
        // Removed from the local copy of the node, since `CompileFields` would otherwise reject it
        // as an unknown field.
        std::erase_if(fields.children, [](const ContentNode& entry) { return entry.key == "type"; });
    }
    if (held->isAbstract || !held->create) node.Fail(fmt::format("'type' must name a kind of {}", held->ShortName()));
    return [&type, held, set = Compile(fields, *held)](void* target, const TemplateCopy* copy) {
        // Creates a new instance on each run, so two copies of a template do not share one object.
        const Instance instance = held->Create();
        set(instance.data.get(), copy);
        type.share(target, instance);
    };
}

}  // namespace Engine
