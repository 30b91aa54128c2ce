#pragma once

#include "framework/properties/PropertyTree.h"

namespace Nembril {

enum class JsonObjectType { String = 0, Object = 1, Number = 2, Boolean = 3, Array = 4, Null = 5 };

/// A leaf that remembers which kind of JSON value it was. A number keeps its characters as they were written.
class JsonProperty final : public SmartProperty<std::string> {
public:
    JsonProperty() = default;
    explicit JsonProperty(std::string value, JsonObjectType objectType = JsonObjectType::String)
        : SmartProperty(std::move(value)), objectType(objectType), enquoteValue(objectType == JsonObjectType::String) {}

    /// Any other leaf counts as a string.
    static JsonObjectType KindOf(const SmartProperty<std::string>& property) {
        const auto* json = dynamic_cast<const JsonProperty*>(&property);
        return json ? json->objectType : JsonObjectType::String;
    }

    JsonObjectType ObjectType() const { return objectType; }
    bool EnquoteValue() const { return enquoteValue; }
    void SetEnquoteValue(bool enquote) { enquoteValue = enquote; }

private:
    JsonObjectType objectType = JsonObjectType::String;
    bool enquoteValue = false;
};

class InvalidJsonFormatException : public std::runtime_error {
public:
    explicit InvalidJsonFormatException(const std::string& message = "Invalid JSON") : std::runtime_error(message) {}
};

}  // namespace Nembril
