/*
 * Rebuilds one nested property tree from a flat list of nodes that refer to each other by GUID.
 * The nodes are first indexed by GUID, then each root is walked depth first, with its children
 * looked up in that index. A value that is itself JSON text is unpacked into the tree, and other
 * text is stored under the encoded value key. The index holds views and pointers into the
 * provider's lists, so these must not change during the conversion.
 */
#include "framework/json/generic/LegacyGenericDataConverter.h"

#include "engine/core/Text.h"
#include "framework/json/Json.h"
#include "framework/json/JsonUtility.h"

namespace Nembril::LegacyGenericDataConverter {
namespace {

using Nodes = std::map<std::string_view, const GenericObjectNode*>;

constexpr std::string_view TypeMember = "type";

void CopyAsGenericData(const PropertyTree& from, PropertyTree& to) {
    for (const auto& [key, property, subtree] : from.Children()) {
        if (subtree) {
            CopyAsGenericData(**subtree, *to.AddPropertyTree(key));
        } else if (key == TypeMember) {
            to.AddProperty(key, property->Value());
        } else {
            // A plain member gets a tree of its own: `{"size": 5}` becomes `size` with 5 under the
            // encoded value key.
            to.AddPropertyTree(key)->AddProperty(JsonUtility::EncodedValueKey, property->Value());
        }
    }
}

PropertyTreePtr TryParse(std::string_view value) {
    // The reader takes a lone quoted text for an empty object.
    if (!Trim(value).starts_with('{') && !Trim(value).starts_with('[')) return nullptr;
    try {
        return Json::GetPropertyTreeFromJson(value);
    } catch (const InvalidJsonFormatException&) {
        return nullptr;
    }
}

void ParseNode(const GenericObjectNode& node, std::string_view name, PropertyTree& parent, const Nodes& nodes) {
    // A node without children and value leaves no entry, even if it has a type.
    if (name == TypeMember || (node.children.empty() && node.value.empty())) return;
    const auto container = parent.GetOrCreatePropertyTree(name);
    if (!container) return;

    for (std::size_t i = 0; i < node.children.size(); ++i) {
        const auto& [childName, guid] = node.children[i];
        // An unnamed child is named by its position, so the third child becomes "2".
        ParseNode(*nodes.at(guid), childName.empty() ? std::to_string(i) : childName, *container, nodes);
    }
    const auto parsed = TryParse(node.value);
    if (parsed) {
        CopyAsGenericData(*parsed, *container);
    } else if (!node.value.empty()) {
        container->AddOrUpdateProperty(JsonUtility::EncodedValueKey, node.value);
    }
    // For parsed JSON without child nodes the node's type is left out, and a `type` member of that
    // JSON stands in the container instead.
    if (!node.type.empty() && (!parsed || !node.children.empty())) {
        container->AddOrUpdateProperty(JsonUtility::EncodedTypeKey, node.type);
    }
}

}  // namespace

PropertyTreePtr ConvertLegacyGenericDataToContainer(const ILegacyGenericDataProvider& provider) {
    Nodes nodes;
    // If two nodes share a GUID, `emplace` keeps the first.
    for (const GenericObjectNode& node : provider.GenericObjects()) nodes.emplace(node.propertyGuid, &node);
    auto root = std::make_shared<PropertyTree>();
    for (const GenericObjectNode& node : provider.RootGenericObjects()) ParseNode(node, node.path, *root, nodes);
    return root;
}

}  // namespace Nembril::LegacyGenericDataConverter
