#pragma once

#include "framework/json/JsonProperty.h"

/// Builds described objects from property trees. Unknown keys are ignored. A value that does not convert is logged and
/// becomes its type's default; a scalar where an object belongs, or the reverse for a text, throws
/// `std::invalid_argument`.
///
/// A type tag is honoured where a `std::shared_ptr` or a new instance can hold the named type, and only when that is
/// the wanted type or derived from it: the text may come from a server.
namespace Nembril::JsonDeserializer {

/// Empty when an argument is missing and the exception policy does not throw.
Instance DeserializeFromPropertyTree(const TypeInfo* type, const PropertyTreePtr& tree);

/// Replaces the target by what the tree describes.
void DeserializeInto(Value target, const PropertyTreePtr& tree);

/// Stores a scalar's text in the target. `name` is for the error line.
void SetSerializedValue(Value target, const std::string& text, std::string_view name,
                        JsonObjectType kind = JsonObjectType::String);

/// Makes the target null, empty or zero.
void SetDefault(Value target);

}  // namespace Nembril::JsonDeserializer
