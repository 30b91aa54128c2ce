/*
 * Holds the generic data as a tree while it is worked on and as JSON text for storage. The text is
 * parsed on first use and rewritten only after `MarkDirty`, so whoever changes the tree must call
 * that before serialization.
 */
#include "framework/config/SerializedConfigNode.h"

#include "framework/json/Json.h"

namespace Nembril {

void SerializedConfigNode::Describe(TypeBuilder<SerializedConfigNode>& type) {
    type.Base<ConfigNode>().Base<IGenericDataProvider>().Field(
        "serializedGenericData", &SerializedConfigNode::serializedGenericData, DontSerializeToJsonAttribute{});
}

PropertyTreePtr SerializedConfigNode::GenericData() {
    // Parsed once: later changes to the text are not seen while the tree is kept.
    if (!genericData) genericData = Json::GetPropertyTreeFromJson(serializedGenericData);
    return genericData;
}

void SerializedConfigNode::MarkDirty() {
    isDirty = true;
    isUpToDateWithConfig = false;
}

void SerializedConfigNode::UpdateIfDirty() {
    if (std::exchange(isDirty, false)) serializedGenericData = Json::GetJsonFromPropertyTree(*GenericData());
}

PropertyTreePtr SerializedConfigNode::GetGenericData(std::string_view path) {
    // An absent path gives null and adds nothing to the tree, unlike `GetOrCreateGenericData`,
    // which does not mark the data dirty by itself.
    return GenericData()->ContainsPropertyTreeKey(path) ? GenericData()->GetPropertyTree(path) : nullptr;
}

PropertyTreePtr SerializedConfigNode::GetOrCreateGenericData(std::string_view path) {
    return GenericData()->GetOrCreatePropertyTree(path);
}

}  // namespace Nembril
