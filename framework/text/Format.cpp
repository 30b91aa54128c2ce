/*
 * Holds the parts of message formatting that need no templates: enumeration names, exception
 * chains and the filling of placeholders.
 */
#include "framework/text/Format.h"

#include <ranges>

#include <fmt/args.h>

namespace Nembril {

std::string EnumText(const TypeInfo& type, std::int64_t value) {
    if (const auto* member = type.FindEnumerator(value)) return member->name;
    if (!type.attributes.Has<FlagsAttribute>()) return std::to_string(value);

    auto members = type.enumerators;
    // Larger values go first, so a combined member is preferred to its parts. With A=1, B=2, AB=3
    // and C=4, the value 7 takes C, then AB, and reads "AB, C". For 15 the rest is 8, so the plain
    // number is returned.
    std::ranges::sort(members, std::greater(), &TypeInfo::Enumerator::value);
    std::string text;
    std::int64_t rest = value;
    for (const auto& [name, bits] : members) {
        if (bits == 0 || (rest & bits) != bits) continue;
        if (!text.empty()) text.insert(0, ", ");
        text.insert(0, name);
        rest &= ~bits;
    }
    return rest == 0 && !text.empty() ? text : std::to_string(value);
}

std::string ExceptionText(const std::exception& exception) {
    std::string text = DottedName(typeid(exception)) + ": " + exception.what();
    try {
        std::rethrow_if_nested(exception);
    } catch (const std::exception& inner) {
        text += " ---> " + ExceptionText(inner);
    }
    return text;
}

std::string FormatList(std::string_view format, const std::vector<std::string>& arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    // The store keeps views, not copies; the arguments outlive the formatting below.
    for (const std::string& argument : arguments) store.push_back(std::string_view(argument));
    return fmt::vformat(format, store);
}

}  // namespace Nembril
