#pragma once

#include "framework/config/ConfigNode.h"
#include "framework/json/generic/GenericData.h"

namespace Nembril {

/// Base of a section that keeps generic data for editing tools, as JSON text among its fields. A derived class names
/// it as its base in its description.
class SerializedConfigNode : public ConfigNode, public IGenericDataProvider {
public:
    static void Describe(TypeBuilder<SerializedConfigNode>& type);

    PropertyTreePtr GenericData() override;
    void MarkDirty() override;
    void UpdateIfDirty() override;
    PropertyTreePtr GetGenericData(std::string_view path) override;
    PropertyTreePtr GetOrCreateGenericData(std::string_view path) override;
    void OnWillSerialize() override { UpdateIfDirty(); }

    std::string serializedGenericData;

private:
    PropertyTreePtr genericData;
    bool isDirty = false;
};

}  // namespace Nembril
