#pragma once

#include "framework/json/Json.h"
#include "framework/json/JsonParser.h"
#include "framework/utilities/NotSupportedError.h"

// The names from the time when a type of its own, the container, did what property trees do now.
namespace Nembril {

namespace JsonParser {

[[noreturn]] inline void ParseJsonToContainer(std::string_view /*json*/, std::size_t /*start*/, std::size_t& /*end*/) {
    throw NotSupportedError();
}
inline std::string GetJsonFromContainer(const PropertyTree& container) {
    return GetJsonFromPropertyTree(container);
}

}  // namespace JsonParser

namespace JsonDeserializer {

[[noreturn]] inline void DeserializeFromContainer(const TypeInfo* /*type*/, const PropertyTreePtr& /*container*/) {
    throw NotSupportedError();
}

}  // namespace JsonDeserializer

namespace Json {

using JsonParser::GetJsonFromContainer;

[[noreturn]] inline void GetContainerFromJson(std::string_view /*input*/) {
    throw NotSupportedError();
}
template <class T>
PropertyTreePtr SerializeToContainer(const T& value) {
    return SerializeToPropertyTree(value);
}
inline Instance DeserializeFromContainer(const TypeInfo& type, const PropertyTreePtr& container) {
    return DeserializeFromPropertyTree(type, container);
}
template <class T>
T DeserializeFromContainer(const PropertyTreePtr& container) {
    return DeserializeFromPropertyTree<T>(container);
}

}  // namespace Json
}  // namespace Nembril
