/*
 * Turns a type name from text into a registered type, trying present names before former ones.
 * `GetType` strips version details, splits the name and checks that the module allows the match.
 * When that fails, `GetTypeIncludingFormerNames` asks the shared map of former names and resolves
 * generic arguments one by one, which leads back into itself for each argument. The map is filled
 * lazily under its mutex, so each access locks first and then takes in newly registered types.
 */
#include <regex>

#include "framework/log/Log.h"
#include "framework/reflection/FormerlyKnownAsAttribute.h"
#include "framework/reflection/ReflectionUtility.h"
#include "framework/utilities/Exceptions.h"

namespace Nembril::ReflectionUtility {
namespace {

using FormerNames = std::map<std::string, std::string, std::less<>>;

/// Names may come from a server, and resolving one costs more than its length.
constexpr std::size_t LongestTypeName = 1024;

/// From former name to present qualified name, built once. Folders register their types one after another, so each type
/// is taken in at the first read after its registration and never again: a name that two types claim is reported once,
/// and the names taken before it stay.
struct FormerNameMap {
    std::mutex mutex;
    FormerNames names;
    std::size_t typesTaken = 0;

    /// Takes in the types registered since the last read. A pass that meets a claimed name throws and ends there.
    void TakeNewTypes() {
        const std::vector<const TypeInfo*> types = Types::All();
        // The count moves on before the loop, so a throw below is not repeated at the next read.
        // With 10 types taken and 13 registered, this pass covers indexes 10 to 12.
        const std::size_t first = std::exchange(typesTaken, types.size());
        for (std::size_t i = first; i < types.size(); ++i) {
            // A type skipped here counts as taken, so changing the ignored modules later does not
            // bring its former names in.
            if (std::ranges::count(IgnoredAssemblies(), TypeNames::ModuleName(*types[i])) > 0) continue;
            for (const std::any& attribute : types[i]->attributes.All()) {
                const auto* former = std::any_cast<FormerlyKnownAsAttribute>(&attribute);
                if (former) Claim(former->PreviousName, TypeNames::QualifiedName(*types[i]));
            }
        }
    }

    void Claim(const std::string& previousName, std::string currentName) {
        // `emplace` leaves an existing entry alone, so the first claimant keeps the name. Call
        // this with the mutex held.
        if (!names.emplace(previousName, std::move(currentName)).second) {
            throw std::invalid_argument(Format("The former type name '{0}' is already taken", previousName));
        }
    }
};

FormerNameMap& FormerNamesOfTypes() {
    // Never destroyed, since a late thread may still look a name up.
    static auto* const map = new FormerNameMap;
    return *map;
}

std::optional<std::string> FindFormerName(std::string_view previousName) {
    FormerNameMap& map = FormerNamesOfTypes();
    const std::scoped_lock lock(map.mutex);
    map.TakeNewTypes();
    const auto found = map.names.find(previousName);
    // The name is copied out, since a reference into the map would be used after the lock is
    // released.
    return found == map.names.end() ? std::nullopt : std::optional(found->second);
}

const TypeInfo* FindByFullName(std::string_view fullName) {
    if (const TypeInfo* type = Types::Find(fullName)) return type;
    // Lists and fixed arrays are matched by their composed names, such as "int[]", so only a name
    // ending in ']' is worth the scan through all types.
    if (!fullName.ends_with(']')) return TypeNames::FindByNickname(fullName);
    const auto& all = Types::All();
    const auto list = std::ranges::find_if(
        all, [&](const TypeInfo* type) { return IsListOrArray(*type) && TypeNames::FullName(*type) == fullName; });
    return list == all.end() ? nullptr : *list;
}

/// The generic name with the present names of its arguments.
std::optional<std::string> TryMappingGenericType(std::string_view bareName, std::string_view genericArguments) {
    const auto names = TypeNames::ParseGenericArguments(genericArguments);
    if (names.empty()) {
        Log::ErrorFormat("Invalid generic arguments format for type '{0}'. Passed arguments string was: '{1}'",
                         bareName, genericArguments);
        return std::nullopt;
    }
    std::vector<const TypeInfo*> arguments;
    for (const std::string& name : names) {
        // An argument may itself be a former name or another generic type. One unknown argument
        // makes the whole name unknown.
        arguments.push_back(GetTypeIncludingFormerNames(name));
        if (!arguments.back()) {
            Log::ErrorFormat("Unknown type '{0}' while resolving generic type.", name);
            return std::nullopt;
        }
    }
    // The number after the backtick is counted from the parsed arguments, not copied from the text
    // that was passed in.
    return TypeNames::CreateGenericTypeName(Format("{0}`{1}", bareName, arguments.size()), arguments);
}

std::string WithModule(std::string_view name, std::string_view module) {
    return module.empty() ? std::string(name) : fmt::format("{}, {}", name, module);
}

const TypeInfo* TryGetFormerType(const TypeNames::Parts& asked) {
    // The key has neither arguments nor "[]": "Old.Box`1[[int, System]], Core" is looked up as
    // "Old.Box, Core". The module is part of the key, so a claim without one does not answer a
    // qualified request.
    const std::optional<std::string> mapped = FindFormerName(WithModule(asked.bare, asked.module));
    const bool isGeneric = !asked.genericArguments.empty();
    // A generic name goes on without a mapping of its own, because only its arguments may have
    // been renamed.
    if (!mapped && !isGeneric) return nullptr;

    // `Parts` holds views, so `mapped` has to outlive `present`.
    const TypeNames::Parts present = mapped ? TypeNames::Parts(*mapped) : asked;
    auto name = isGeneric ? TryMappingGenericType(present.bare, asked.genericArguments) : std::string(present.full);
    if (!name) return nullptr;
    // The plain lookup is used here, so a former name is followed for one step and cannot lead
    // round in a circle.
    const TypeInfo* type = GetType(WithModule(*name + (asked.isArray ? "[]" : ""), present.module));
    // A missing generic instance or list gives null, since it may simply not be registered. For
    // any other name `mapped` is set by now, or the function would have returned above.
    if (!type && !isGeneric && !asked.isArray && !present.module.empty()) {
        throw TypeLoadError(Format("Could not load type '{0}'", *mapped));
    }
    return type;
}

}  // namespace

std::string StripAssemblyFullyQualifiedTypeName(std::string_view name) {
    if (name.find('=') == std::string_view::npos) return std::string(name);
    static const std::regex details(R"(, ((Culture|PublicKeyToken)=\w*)|(, Version=\d+.\d+.\d+.\d+))");
    return std::regex_replace(std::string(name), details, "");
}

const TypeInfo* GetType(std::string_view name) {
    if (name.size() > LongestTypeName) return nullptr;
    const std::string stripped = StripAssemblyFullyQualifiedTypeName(name);
    const TypeNames::Parts parts(stripped);
    const TypeInfo* type = FindByFullName(parts.full);
    if (!type) return nullptr;
    const std::string_view module = TypeNames::ModuleName(*type);
    // Without a module the type must not come from an ignored one; with a module it must match
    // exactly.
    const bool isVisible =
        parts.module.empty() ? std::ranges::count(IgnoredAssemblies(), module) == 0 : parts.module == module;
    return isVisible ? type : nullptr;
}

bool TryGetType(std::string_view name, const TypeInfo*& type) {
    type = GetType(name);
    return type != nullptr;
}

const TypeInfo* GetTypeIncludingFormerNames(std::string_view name) {
    if (name.empty() || name.size() > LongestTypeName) return nullptr;
    if (const TypeInfo* type = nullptr; TryGetType(name, type)) return type;
    const std::string stripped = StripAssemblyFullyQualifiedTypeName(name);
    // A name still ending in "]]" is a generic type without its module, as in "Old.Box`1[[int,
    // System]]".
    if (!stripped.ends_with("]]")) return TryGetFormerType(TypeNames::Parts(stripped));
    Exceptions::Throw(std::invalid_argument(
        Format("Invalid type name exception for type '{0}'. Generic types names are required to have assembly name "
               "specified",
               name)));
    // Reached if `Exceptions::Throw` comes back; the caller then sees an unknown type.
    return nullptr;
}

FormerNames FormerTypeNamesMap() {
    FormerNameMap& map = FormerNamesOfTypes();
    const std::scoped_lock lock(map.mutex);
    map.TakeNewTypes();
    return map.names;
}

void AddFormerTypeName(const TypeInfo& type, std::string previousName) {
    AddFormerTypeName(TypeNames::QualifiedName(type), std::move(previousName));
}

void AddFormerTypeName(std::string_view currentTypeName, std::string previousName) {
    FormerNameMap& map = FormerNamesOfTypes();
    const std::scoped_lock lock(map.mutex);
    // Attribute claims of types registered so far go in first, so a name added by hand cannot
    // displace them. `previousName` is kept as written and has to match the stripped form that
    // lookups ask for.
    map.TakeNewTypes();
    map.Claim(previousName, StripAssemblyFullyQualifiedTypeName(currentTypeName));
}

}  // namespace Nembril::ReflectionUtility
