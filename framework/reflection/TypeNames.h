#pragma once

#include "framework/Nembril.h"

/// How types are named in configurations and stored objects.
///
///     full        Nembril.PropertyTree        int[] (a list)      int[4] (a fixed array)
///     qualified   Nembril.PropertyTree, Core
///     generic     Nembril.SmartProperty`1[[bool, System]], Core
namespace Nembril::TypeNames {

/// The short name of a built-in type, such as "int"; empty for every other type.
std::string_view Nickname(const TypeInfo& type);
const TypeInfo* FindByNickname(std::string_view nickname);

std::string FullName(const TypeInfo& type);
/// "Core" for the service layer, "Engine", "System" for the language's own types and "Game" for the rest.
std::string_view ModuleName(const TypeInfo& type);
std::string QualifiedName(const TypeInfo& type);
/// `definition` ends in the backtick and the number of arguments.
std::string CreateGenericTypeName(std::string_view definition, const std::vector<const TypeInfo*>& arguments);

/// A name taken apart.
struct Parts {
    explicit Parts(std::string_view name);

    /// Without generic arguments and their number.
    std::string_view bare;
    /// From the backtick on, or empty.
    std::string_view genericArguments;
    std::string_view module;
    /// Everything before the module.
    std::string_view full;
    bool isArray = false;
};

/// The arguments of "`2[[A, Core],[B, Core]]", each whole.
std::vector<std::string> ParseGenericArguments(std::string_view genericArguments);

}  // namespace Nembril::TypeNames
