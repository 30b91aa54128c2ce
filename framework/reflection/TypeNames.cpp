/*
 * Builds the textual names of types and takes such names apart again. `FullName` and `ModuleName`
 * recurse through list and array elements, and `QualifiedName` joins their results.
 * `CreateGenericTypeName` and `ParseGenericArguments` are counterparts: the first puts each
 * qualified argument in its own brackets, the second reads them back. Changing one side's format
 * means changing the other.
 */
#include "framework/reflection/TypeNames.h"

#include <mutex>
#include <unordered_map>

#include "engine/core/Text.h"

namespace Nembril::TypeNames {
namespace {

// The table holds getters rather than descriptions, because function addresses are constants at
// compile time.
constexpr std::pair<std::string_view, TypeGetter> Nicknames[] = {
    {"bool", TypeOf<bool>},           {"char", TypeOf<char16_t>},        {"double", TypeOf<double>},
    {"float", TypeOf<float>},         {"int", TypeOf<std::int32_t>},     {"long", TypeOf<std::int64_t>},
    {"short", TypeOf<std::int16_t>},  {"string", TypeOf<std::string>},   {"uint", TypeOf<std::uint32_t>},
    {"ulong", TypeOf<std::uint64_t>}, {"ushort", TypeOf<std::uint16_t>},
};

/// The length of a `std::array`, which its description tells only through an object of it.
std::size_t FixedLength(const TypeInfo& type) {
    static std::mutex mutex;
    static std::unordered_map<const TypeInfo*, std::size_t> lengths;
    // The lock is held while `create` runs, so a constructor called from there must not ask for
    // the name of a fixed array: the mutex is not recursive.
    const std::scoped_lock lock(mutex);
    const auto [entry, isNew] = lengths.try_emplace(&type, 0);
    // One object is made for each type and the length is then remembered. A type that cannot be
    // created keeps length 0.
    if (isNew && type.create) entry->second = type.size(type.create().get());
    return entry->second;
}

}  // namespace

std::string_view Nickname(const TypeInfo& type) {
    for (const auto& [nickname, builtIn] : Nicknames) {
        if (&builtIn() == &type) return nickname;
    }
    return {};
}

const TypeInfo* FindByNickname(std::string_view nickname) {
    for (const auto& [candidate, builtIn] : Nicknames) {
        if (candidate == nickname) return &builtIn();
    }
    return nullptr;
}

std::string FullName(const TypeInfo& type) {
    // A list and a fixed array of one element type need names of their own, or a lookup would find whichever came
    // first. Lists keep "[]", the name that earlier releases gave them.
    if (type.at && !type.resize) return fmt::format("{}[{}]", FullName(type.element()), FixedLength(type));
    // Names nest from the inside out: a list of `int[4]` is "int[4][]".
    if (type.at) return FullName(type.element()) + "[]";
    const std::string_view nickname = Nickname(type);
    return nickname.empty() ? type.name : std::string(nickname);
}

std::string_view ModuleName(const TypeInfo& type) {
    // A list belongs to its element's module, so "int[]" is in "System".
    if (type.at) return ModuleName(type.element());
    if (type.name.starts_with("Nembril.")) return "Core";
    if (type.name.starts_with("Engine.")) return "Engine";
    return type.name.starts_with("std.") || !Nickname(type).empty() ? "System" : "Game";
}

std::string QualifiedName(const TypeInfo& type) {
    return fmt::format("{}, {}", FullName(type), ModuleName(type));
}

std::string CreateGenericTypeName(std::string_view definition, const std::vector<const TypeInfo*>& arguments) {
    std::vector<std::string> names;
    names.reserve(arguments.size());
    for (const TypeInfo* argument : arguments) names.push_back(QualifiedName(*argument));
    return fmt::format("{}[[{}]]", definition, fmt::join(names, "],["));
}

Parts::Parts(std::string_view name) : full(name) {
    const std::size_t comma = name.rfind(',');
    // A ']' after the last comma means that the comma sits inside generic arguments and no module
    // follows. "Box`1[[int, System]]" therefore stays whole, while "Box`1[[int, System]], Core"
    // gives module "Core", bare name "Box" and arguments "`1[[int, System]]".
    if (comma != std::string_view::npos && comma > 0 && name.find(']', comma) == std::string_view::npos) {
        full = name.substr(0, comma);
        module = Trim(name.substr(comma + 1));
    }
    // Only a list sets this; "int[4]" keeps its brackets in `bare`.
    isArray = full.ends_with("[]");
    const std::string_view element = full.substr(0, full.size() - (isArray ? 2 : 0));
    bare = element.substr(0, element.find('`'));
    genericArguments = element.substr(bare.size());
}

std::vector<std::string> ParseGenericArguments(std::string_view genericArguments) {
    std::vector<std::string> arguments;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < genericArguments.size(); ++i) {
        // An argument starts at the second bracket level and ends where that level closes. Deeper
        // brackets belong to the argument, so "`1[[int[], System]]" yields "int[], System". Text
        // with single brackets yields nothing, which the caller takes for a format error.
        if (genericArguments[i] == '[' && ++depth == 2) start = i + 1;
        if (genericArguments[i] == ']' && depth-- == 2)
            arguments.emplace_back(genericArguments.substr(start, i - start));
    }
    return arguments;
}

}  // namespace Nembril::TypeNames
