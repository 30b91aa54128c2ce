#pragma once

#include "framework/json/JsonAttributes.h"

/// Between plain values and their texts, the same in every locale.
namespace Nembril::JsonScalars {

/// True for booleans, numbers, characters, texts, enumerations and dates.
inline bool IsPlain(const TypeInfo& type) {
    return type.getScalar || type.Is<DateTime>();
}

/// A character gives its code, an enumeration its member's name, and a text comes escaped.
std::string ObjectValueToString(Value value);

/// False, with the value unchanged, when the text is not one of its type.
bool TryParse(Value value, std::string_view text);

}  // namespace Nembril::JsonScalars
