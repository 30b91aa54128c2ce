#include "framework/config/SerializedConfigNode.h"

#include "framework/json/Json.h"

namespace Nembril {

void SerializedConfigNode::Describe(TypeBuilder<SerializedConfigNode>& type) {
    type.Base<ConfigNode>().Base<IGenericDataProvider>().Field(
        "serializedGenericData", &SerializedConfigNode::serializedGenericData, DontSerializeToJsonAttribute{});
}

PropertyTreePtr SerializedConfigNode::GenericData() {
    if (!_genericData) _genericData = Json::GetPropertyTreeFromJson(serializedGenericData);
    return _genericData;
}

void SerializedConfigNode::MarkDirty() {
    _isDirty = true;
    isUpToDateWithConfig = false;
}

void SerializedConfigNode::UpdateIfDirty() {
    if (std::exchange(_isDirty, false)) serializedGenericData = Json::GetJsonFromPropertyTree(*GenericData());
}

PropertyTreePtr SerializedConfigNode::GetGenericData(std::string_view path) {
    return GenericData()->ContainsPropertyTreeKey(path) ? GenericData()->GetPropertyTree(path) : nullptr;
}

PropertyTreePtr SerializedConfigNode::GetOrCreateGenericData(std::string_view path) {
    return GenericData()->GetOrCreatePropertyTree(path);
}

}  // namespace Nembril
