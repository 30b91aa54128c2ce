#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The top level of a property list, each value as its ordinary text: numbers in decimal, booleans as True or False.
/// Values without such a text (lists, dictionaries, data and dates) are left out.
using PropertyList = std::map<std::string, std::string, std::less<>>;

/// Reads the XML or the binary form. None when the bytes are neither or the top level is not a dictionary.
std::optional<PropertyList> ReadPropertyList(std::string_view bytes);

}  // namespace Platform
