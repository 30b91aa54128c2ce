/*
 * Turns parts of the property tree into typed objects and keeps weak references to them, so that
 * requests for a part whose object is still held can share that object. `Update` and
 * `OnObjectChanged` look up the same references to pass changes on to live objects.
 */
#include "framework/config/Config.h"

#include "framework/json/Json.h"

namespace Nembril {

Instance Config::GetDeserializedPropertyTree(const TypeInfo& type, std::string_view key) {
    try {
        if (const auto tree = GetPropertyTree(key)) return DeserializePropertyTree(tree, type);
    } catch (const std::exception& failure) {
        Log::ErrorFormat("Error while deserializing config for key {0}:\n{1}\n{2}\n{3}. Defaulting values", key,
                         DottedName(typeid(failure)), failure.what(), "while reading " + type.name);
    }

    // Reached when the tree is missing or could not be read. Defaults are remembered by key and
    // only weakly: they are shared while someone holds one and created afresh after that.
    WeakInstance& remembered = defaultObjectsReferences[std::string(key)];
    if (Instance live = remembered.Lock()) return live;
    Log::InfoFormat("Could not find property tree data under {0}. Defaulting values!", key);
    Instance object = type.Create();
    remembered = {object.data, object.type};
    return object;
}

Instance Config::DeserializePropertyTree(const PropertyTreePtr& tree, const TypeInfo& type) {
    if (Instance live = LiveObjectOf(tree.get())) {
        if (live.type->DerivesFrom(type)) return live;
        Log::ErrorFormat(
            "Requested property tree as type '{0}' is incompatible with instance cache (type '{1}'). This error might "
            "be caused because an incorrect type or property tree key was selected for getting a deserialized property "
            "tree from Config.",
            type, live.type);
    }
    Instance object = Json::DeserializeFromPropertyTree(type, tree);
    deserializedObjectsReferences[tree.get()] = {tree, {object.data, object.type}};
    return object;
}

void Config::Update(const PropertyTree& patch) {
    PropertyTree::Update(patch);
    for (const auto& [key, changes] : patch.PropertyTrees()) {
        // Holders see the change without asking again; parts that nobody holds as an object are
        // skipped.
        if (const Instance live = LiveObjectOf(GetPropertyTree(key).get())) UpdateInPlace(live.View(), *changes);
    }
}

void Config::OnObjectChanged() {
    PropertyTree::OnObjectChanged();
    const Instance whole = LiveObjectOf(this);
    if (!whole) return;
    if (const auto watcher = whole.As<IContainerUpdateWatcher>()) watcher->OwnerContainerUpdated();
    if (const auto watcher = whole.As<IPropertyTreeUpdateWatcher>()) watcher->OwnerPropertyTreeUpdated();
}

Instance Config::LiveObjectOf(const PropertyTree* tree) const {
    const auto found = deserializedObjectsReferences.find(tree);
    // The map is keyed by address, which a new tree may reuse once the old one is gone; the
    // expired reference keeps it from getting the old tree's object.
    if (found == deserializedObjectsReferences.end() || found->second.tree.expired()) return {};
    return found->second.object.Lock();
}

}  // namespace Nembril
