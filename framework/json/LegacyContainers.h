#pragma once

#include "framework/json/Json.h"

/// The names from the time when a type of its own, the container, did what property trees do now.
namespace Nembril::Json {

class NotSupportedError : public std::logic_error {
public:
    NotSupportedError() : std::logic_error("This operation is no longer supported, due to Container being removed") {}
};

[[noreturn]] inline void GetContainerFromJson(std::string_view /*input*/) {
    throw NotSupportedError();
}
inline std::string GetJsonFromContainer(const PropertyTree& container) {
    return GetJsonFromPropertyTree(container);
}
template <class T>
PropertyTreePtr SerializeToContainer(const T& value) {
    return SerializeToPropertyTree(value);
}
template <class T>
T DeserializeFromContainer(const PropertyTreePtr& container) {
    return DeserializeFromPropertyTree<T>(container);
}

}  // namespace Nembril::Json
