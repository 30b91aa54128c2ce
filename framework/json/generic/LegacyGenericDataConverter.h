#pragma once

#include "framework/properties/PropertyTree.h"

namespace Nembril {

struct GenericObjectNodeChild {
    std::string name;
    std::string propertyGuid;
};

/// One value of generic data in its older form, a flat list of nodes that name their children.
struct GenericObjectNode {
    std::string propertyGuid;
    std::string path;
    std::string value;
    std::string type;
    std::vector<GenericObjectNodeChild> children;
};

class ILegacyGenericDataProvider {
public:
    virtual ~ILegacyGenericDataProvider() = default;
    virtual const std::vector<GenericObjectNode>& RootGenericObjects() const = 0;
    virtual const std::vector<GenericObjectNode>& GenericObjects() const = 0;
};

namespace LegacyGenericDataConverter {

/// The same data as one tree. Throws `std::out_of_range` for a child that is not among the provider's nodes.
PropertyTreePtr ConvertLegacyGenericDataToContainer(const ILegacyGenericDataProvider& provider);

}  // namespace LegacyGenericDataConverter

}  // namespace Nembril
