#pragma once

#include "framework/properties/OrderedMap.h"
#include "framework/properties/SmartProperty.h"
#include "framework/utilities/NotSupportedError.h"

namespace Nembril {

class PropertyTree;
using PropertyTreePtr = std::shared_ptr<PropertyTree>;
using PropertyPtr = std::shared_ptr<SmartProperty<std::string>>;

/// A tree of observable texts and named subtrees, addressed by paths such as "a/b/c". A key is never both a leaf and a
/// subtree of one node. Children are shared, never copied, and keep the order of their adding. It belongs to one
/// thread.
class PropertyTree {
public:
    static constexpr char ConfigTreeSeparatorChar = '/';

    /// A leaf or a subtree.
    struct Child {
        std::string_view key;
        const SmartProperty<std::string>* property;
        const PropertyTreePtr* tree;
    };

    static void Describe(TypeBuilder<PropertyTree>& type);

    virtual ~PropertyTree() = default;

    const OrderedMap<PropertyPtr>& Properties() const { return properties; }
    const OrderedMap<PropertyTreePtr>& PropertyTrees() const { return propertyTrees; }
    /// The leaves and then the subtrees; in sequential layout, all of them by index. Valid until the tree changes.
    std::vector<Child> Children() const;

    /// True for a list, whose children are keyed "0", "1" and so on.
    bool HasSequentialLayout() const { return hasSequentialLayout; }
    void SetHasSequentialLayout(bool sequential) { hasSequentialLayout = sequential; }

    // These three take every key with a slash as a path.
    bool ContainsPropertyKey(std::string_view key) const;
    bool ContainsPropertyTreeKey(std::string_view key) const;
    bool ContainsKey(std::string_view key) const { return ContainsPropertyKey(key) || ContainsPropertyTreeKey(key); }

    // The getters try the key as it stands first, and then as a path. Null when there is no such child.
    PropertyTreePtr GetPropertyTree(std::string_view key) const;
    PropertyPtr GetProperty(std::string_view key) const;
    /// Adds the leaf, and the subtrees on the way to it, when they are missing.
    PropertyPtr GetProperty(std::string_view key, std::string_view defaultValue);
    /// Adds the subtrees that are missing along the path; an empty path has no subtree.
    PropertyTreePtr GetOrCreatePropertyTree(std::string_view path);

    // A key that the other kind of child holds is refused through `Exceptions::Throw`, and null is returned.
    // A key that the same kind holds throws `std::invalid_argument`.
    PropertyPtr AddProperty(std::string_view key, std::string value);
    PropertyPtr AddProperty(std::string_view key, PropertyPtr property);
    PropertyPtr AddOrUpdateProperty(std::string_view key, std::string value);
    PropertyTreePtr AddPropertyTree(std::string_view key, PropertyTreePtr tree = std::make_shared<PropertyTree>());

    bool RemoveProperty(std::string_view key);
    bool RemovePropertyTree(std::string_view key);

    /// Merges the patch in, whose new children become this tree's too. A patch deletes no leaf, and a subtree only by
    /// replacing it with "null". A node's leaves announce their changes when all of that node has been merged.
    virtual void Update(const PropertyTree& patch);

    // The former view of the subtrees.
    const OrderedMap<PropertyTreePtr>& Containers() const { throw NotSupportedError(); }
    bool ContainsContainerKey(std::string_view) const { throw NotSupportedError(); }
    PropertyTreePtr GetContainer(std::string_view) const { throw NotSupportedError(); }
    void AddContainer(std::string_view, const PropertyTreePtr&) { throw NotSupportedError(); }
    bool RemoveContainer(std::string_view) { throw NotSupportedError(); }

    Event<> ObjectChanged;

protected:
    virtual void OnObjectChanged() { ObjectChanged.Raise(); }

private:
    /// The node that holds a path's last step, and that step; null when the way there is broken.
    std::pair<const PropertyTree*, std::string_view> Resolve(std::string_view path) const;
    void Changed();

    OrderedMap<PropertyPtr> properties;
    OrderedMap<PropertyTreePtr> propertyTrees;
    bool hasSequentialLayout = false;
    bool disableEvents = false;
};

}  // namespace Nembril
