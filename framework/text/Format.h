#pragma once

#include <initializer_list>

#include "framework/Nembril.h"

namespace Nembril {

/// Type attribute: the enumeration's members are bits, and a mask reads "A, B".
struct FlagsAttribute {};

/// The member's name, or the number in decimal when the value has none.
std::string EnumText(const TypeInfo& type, std::int64_t value);
/// The exception's type and message, followed by those of the exceptions nested in it.
std::string ExceptionText(const std::exception& exception);

/// A value as the service layer's messages write it: booleans as True and False, enumerations and types by name,
/// objects by their `ToString()`, and nothing for what is absent.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_enum_v<T>) {
        return EnumText(TypeOf<T>(), static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, TypeInfo>) {
        return value.name;
    } else if constexpr (std::is_base_of_v<std::exception, T>) {
        return ExceptionText(value);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { *value; }) {
        return value ? ToText(*value) : std::string();
    } else if constexpr (std::is_polymorphic_v<T>) {
        return DottedName(typeid(value));
    } else {
        return fmt::to_string(value);
    }
}

/// Fills "{0}", "{1}" and so on. Throws `fmt::format_error` when a placeholder has no argument.
std::string FormatList(std::string_view format, const std::vector<std::string>& arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, {ToText(args)...});
}

}  // namespace Nembril
