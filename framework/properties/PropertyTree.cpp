/*
 * Looks up, adds, removes and merges the leaves and subtrees of a tree. Paths are followed by
 * splitting off the first step and recursing into the subtree of that name, so each node searches
 * only its own two maps. Adding and removing take the key as it stands and end in `Changed`, which
 * raises `ObjectChanged` on this node alone and not on its parents. `Update` holds that event back
 * while it merges, then announces the changed leaves and finally the node itself.
 */
#include "framework/properties/PropertyTree.h"

#include "engine/core/Text.h"
#include "framework/log/Log.h"
#include "framework/reflection/FormerlyKnownAsAttribute.h"
#include "framework/utilities/Exceptions.h"

namespace Nembril {
namespace {

struct PathStep {
    std::string_view head;
    std::string_view rest;
};

// Cuts at the first separator: "a/b/c" gives "a" and "b/c", and a single step gives nothing. Both
// parts are views into the caller's text.
std::optional<PathStep> SplitPath(std::string_view path) {
    const std::size_t separator = path.find(PropertyTree::ConfigTreeSeparatorChar);
    if (separator == std::string_view::npos) return std::nullopt;
    return PathStep{path.substr(0, separator), path.substr(separator + 1)};
}

[[noreturn]] void ThrowDuplicate(std::string_view key) {
    throw std::invalid_argument(Format("An item with the same key has already been added. Key: {0}", key));
}

}  // namespace

void PropertyTree::Describe(TypeBuilder<PropertyTree>& type) {
    type.Attribute(FormerlyKnownAsAttribute{"Nembril.Data.PropertyTree"})
        .Attribute(FormerlyKnownAsAttribute{"Nembril.Data.Container"});
}

std::vector<PropertyTree::Child> PropertyTree::Children() const {
    std::vector<Child> children;
    children.reserve(properties.size() + propertyTrees.size());
    for (const auto& [key, property] : properties) children.push_back({key, property.get(), nullptr});
    for (const auto& [key, tree] : propertyTrees) children.push_back({key, nullptr, &tree});

    // A list's elements keep their own order rather than leaves before subtrees, since that order is what the list
    // says, and a list written back must be the list that was read.
    const auto index = [](const Child& child) { return ParseNumber<std::size_t>(child.key).value_or(SIZE_MAX); };
    // Leaves "0" and "2" with a subtree "1" arrive as 0, 2, 1 and leave as 0, 1, 2. Comparing
    // numbers puts "10" after "9", and a key that is no number goes last.
    if (hasSequentialLayout && !std::ranges::is_sorted(children, {}, index)) {
        std::ranges::stable_sort(children, {}, index);
    }
    return children;
}

// For "a/b/c" this returns node b and "c", without checking that b holds a "c". A key stored with
// a slash in it is not found this way.
std::pair<const PropertyTree*, std::string_view> PropertyTree::Resolve(std::string_view path) const {
    const auto step = SplitPath(path);
    if (!step) return {this, path};
    const auto* head = propertyTrees.Find(step->head);
    if (!head) return {};
    return (*head)->Resolve(step->rest);
}

bool PropertyTree::ContainsPropertyKey(std::string_view key) const {
    // A path may lead through nodes that hold no leaves of their own: the test answers for what `GetProperty` finds.
    const auto [node, name] = Resolve(key);
    return node && node->properties.Find(name);
}

bool PropertyTree::ContainsPropertyTreeKey(std::string_view key) const {
    const auto [node, name] = Resolve(key);
    return node && node->propertyTrees.Find(name);
}

PropertyTreePtr PropertyTree::GetPropertyTree(std::string_view key) const {
    // The whole key comes first, so a subtree stored under the literal key "a/b" hides b inside a.
    if (const auto* found = propertyTrees.Find(key)) return *found;
    const auto step = SplitPath(key);
    if (!step) return nullptr;
    if (const auto* head = propertyTrees.Find(step->head)) return (*head)->GetPropertyTree(step->rest);
    // Logged only when a step on the way is missing; a missing last step gives null silently.
    Log::WarningFormat("Requested path {0} cannot be resolved in property tree ", key);
    return nullptr;
}

PropertyPtr PropertyTree::GetProperty(std::string_view key) const {
    if (const auto* found = properties.Find(key)) return *found;
    const auto step = SplitPath(key);
    const auto* head = step ? propertyTrees.Find(step->head) : nullptr;
    return head ? (*head)->GetProperty(step->rest) : nullptr;
}

PropertyPtr PropertyTree::GetProperty(std::string_view key, std::string_view defaultValue) {
    if (const auto* found = properties.Find(key)) return *found;
    const auto step = SplitPath(key);
    if (!step) return AddProperty(key, std::string(defaultValue));
    // Null when a leaf already holds the step's name or the step is empty, as in "/a".
    const auto head = GetOrCreatePropertyTree(step->head);
    return head ? head->GetProperty(step->rest, defaultValue) : nullptr;
}

PropertyTreePtr PropertyTree::GetOrCreatePropertyTree(std::string_view path) {
    if (path.empty()) return nullptr;
    const auto step = SplitPath(path);
    const std::string_view name = step ? step->head : path;
    const auto* found = propertyTrees.Find(name);
    const auto child = found ? *found : AddPropertyTree(name);
    return child && step ? child->GetOrCreatePropertyTree(step->rest) : child;
}

PropertyPtr PropertyTree::AddProperty(std::string_view key, std::string value) {
    return AddProperty(key, std::make_shared<SmartProperty<std::string>>(std::move(value)));
}

PropertyPtr PropertyTree::AddProperty(std::string_view key, PropertyPtr property) {
    // With no subtrees there is nothing to clash with, which spares the path lookup.
    if (!propertyTrees.empty() && ContainsPropertyTreeKey(key)) {
        Exceptions::Throw(std::invalid_argument(
            Format("A property with the same key '{0}' already exists in the property tree. Consider using "
                   "AddOrUpdateProperty method if you want different behaviour.",
                   key)));
        return nullptr;
    }
    if (!properties.Add(key, property)) ThrowDuplicate(key);
    Changed();
    return property;
}

PropertyPtr PropertyTree::AddOrUpdateProperty(std::string_view key, std::string value) {
    auto property = GetProperty(key);
    if (!property) return AddProperty(key, std::move(value));
    property->SetValue(std::move(value));
    // Raised on this node even if the leaf lies deeper or already held the value; the leaf's own
    // events need a real change.
    Changed();
    return property;
}

PropertyTreePtr PropertyTree::AddPropertyTree(std::string_view key, PropertyTreePtr tree) {
    // This check follows paths, so "a/b" is also refused when subtree a has a leaf b.
    if (ContainsPropertyKey(key)) {
        Exceptions::Throw(std::invalid_argument(
            Format("A property tree with the same key '{0}' already exists in the property tree.", key)));
        return nullptr;
    }
    if (!propertyTrees.Add(key, tree)) ThrowDuplicate(key);
    Changed();
    return tree;
}

bool PropertyTree::RemoveProperty(std::string_view key) {
    const bool removed = properties.Remove(key);
    if (removed) Changed();
    return removed;
}

bool PropertyTree::RemovePropertyTree(std::string_view key) {
    const bool removed = propertyTrees.Remove(key);
    if (removed) Changed();
    return removed;
}

void PropertyTree::Update(const PropertyTree& patch) {
    std::vector<std::pair<PropertyPtr, std::string>> changes;
    {
        // The destructor lifts the silence even when merging throws; otherwise the node would stay
        // mute. The flag covers this node only, so nested updates raise their own events during
        // the merge.
        struct Silence {
            bool& disabled;
            ~Silence() { disabled = false; }
        } const silence{disableEvents = true};

        for (const auto& [key, subtree] : patch.propertyTrees) {
            if (const auto existing = GetPropertyTree(key)) {
                existing->Update(*subtree);
            } else {
                // The leaf must go first, because `AddPropertyTree` refuses a key that a leaf
                // holds.
                RemoveProperty(key);
                AddPropertyTree(key, subtree);
            }
        }
        for (const auto& [key, leaf] : patch.properties) {
            // A patch leaf "a" with the text "null" replaces subtree a by that leaf; with the text
            // "5" it is logged and skipped.
            if (ContainsPropertyTreeKey(key) && leaf->Value() != "null") {
                Log::Warning("The change from PropertyTree to Property is not supported for values other than 'null'!");
            } else if (const auto existing = GetProperty(key)) {
                // Copied before `Update` overwrites it, since the announcement needs the old
                // value.
                std::string previous = existing->Value();
                if (existing->Update(leaf->Value())) changes.emplace_back(existing, std::move(previous));
            } else {
                RemovePropertyTree(key);
                AddProperty(key, leaf);
            }
        }
    }
    // Handlers run after the silence has ended, so what they change raises events as usual. The
    // list shares ownership of its leaves, so a handler may remove one that is still to be
    // announced.
    for (const auto& [leaf, previous] : changes) leaf->SendUpdateEvent(previous);
    // Raised once for the whole merge, even when the patch changed nothing.
    OnObjectChanged();
}

void PropertyTree::Changed() {
    // An event held back here is dropped, not queued. Raising directly also bypasses overrides of
    // `OnObjectChanged`, which single additions and removals therefore do not reach.
    if (!disableEvents) ObjectChanged.Raise();
}

}  // namespace Nembril
