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

/// Takes the sortable form that is written, with or without a fraction of a second and a zone, a date with or without
/// its time, the month first with slashes, and the form of HTTP headers. A time without a zone is taken as UTC, like
/// those that are written.
std::optional<DateTime> ParseDate(const std::string& text);

/// False, with the value unchanged, when the text is not one of its type.
bool TryParse(Value value, std::string_view text);

}  // namespace Nembril::JsonScalars
