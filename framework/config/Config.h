#pragma once

#include "framework/config/ConfigNode.h"
#include "framework/log/Log.h"

namespace Nembril {

/// The loaded configuration, whose top-level subtrees are its sections. One subtree yields one object for as long as
/// someone holds that, and a patch changes those objects in place. Main thread only.
class Config final : public PropertyTree, public Trackable {
public:
    static void Describe(TypeBuilder<Config>& type) { type.Base<PropertyTree>(); }

    Config() = default;
    /// Shares the tree's children.
    explicit Config(const PropertyTree& tree) : PropertyTree(tree) {}

    /// A section that is missing or cannot be read gives a default object; `ContainsPropertyTreeKey` tells which.
    /// Null only when the key's default object has been made as another type.
    template <class T>
    std::shared_ptr<T> GetDeserializedPropertyTree(std::string_view key) {
        return GetDeserializedPropertyTree(TypeOf<T>(), key).template As<T>();
    }
    Instance GetDeserializedPropertyTree(const TypeInfo& type, std::string_view key);

    /// The section under `T::ConfigKey`.
    template <class T>
    std::shared_ptr<T> GetSection() {
        return GetDeserializedPropertyTree<T>(T::ConfigKey);
    }

    template <class T>
    std::shared_ptr<T> DeserializePropertyTree(const PropertyTreePtr& tree) {
        return DeserializePropertyTree(tree, TypeOf<T>()).template As<T>();
    }
    Instance DeserializePropertyTree(const PropertyTreePtr& tree, const TypeInfo& type);

    /// None unless `T` is a `JsonConfigNode`.
    template <class T>
    static std::optional<std::string> GetConfigNodeKey() {
        if (!std::derived_from<T, JsonConfigNode>) return std::nullopt;
        return JsonConfigNode::GetConfigKey<T>();
    }
    template <class T>
    std::shared_ptr<T> GetConfigNode(const std::optional<std::string>& key = GetConfigNodeKey<T>()) {
        if (key) return GetDeserializedPropertyTree<T>(*key);
        Log::ErrorFormat(
            "Unable to retrieve config node key for config node of type '{0}'. Please provide config node explicitly "
            "for this type.",
            TypeOf<T>());
        return nullptr;
    }

    void Update(const PropertyTree& patch) override;
    /// Forgets the objects made from subtrees, but not the default ones.
    void ClearWeakReferences() { deserializedObjectsReferences.clear(); }

    // The former names.
    template <class T>
    std::shared_ptr<T> GetDeserializedContainer(std::string_view key) {
        return GetDeserializedPropertyTree<T>(key);
    }
    Instance GetDeserializedContainer(const TypeInfo& type, std::string_view key) {
        return GetDeserializedPropertyTree(type, key);
    }
    template <class T>
    std::shared_ptr<T> DeserializeContainer(const PropertyTreePtr& tree) {
        return DeserializePropertyTree<T>(tree);
    }
    Instance DeserializeContainer(const PropertyTreePtr& tree, const TypeInfo& type) {
        return DeserializePropertyTree(tree, type);
    }

private:
    struct WeakInstance {
        Instance Lock() const { return {data.lock(), type}; }

        std::weak_ptr<void> data;
        const TypeInfo* type = nullptr;
    };
    /// The weak tree tells a subtree from a later one at the same address.
    struct MadeFromTree {
        std::weak_ptr<PropertyTree> tree;
        WeakInstance object;
    };

    void OnObjectChanged() override;
    Instance LiveObjectOf(const PropertyTree* tree) const;

    std::map<const PropertyTree*, MadeFromTree> deserializedObjectsReferences;
    std::map<std::string, WeakInstance> defaultObjectsReferences;
};

}  // namespace Nembril
