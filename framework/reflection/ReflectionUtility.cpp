/*
 * Lists, filters and creates registered types for callers that hold a type or only its name. The
 * list starts as a copy of `Types::All()` and is narrowed by predicates, so the registry itself
 * stays as it is. Creation by name goes through the lookup that knows former names; an unknown
 * name travels on as null and ends as an empty `Instance`.
 */
#include "framework/reflection/ReflectionUtility.h"

namespace Nembril::ReflectionUtility {

std::vector<std::string>& IgnoredAssemblies() {
    static std::vector<std::string> ignoredAssemblies;
    return ignoredAssemblies;
}

std::vector<const TypeInfo*> GetAllTypes() {
    auto types = Types::All();
    std::erase_if(types, [](const TypeInfo* type) {
        return std::ranges::count(IgnoredAssemblies(), TypeNames::ModuleName(*type)) > 0;
    });
    return types;
}

Instance CreateInstance(const TypeInfo* type) {
    return type ? type->Create() : Instance();
}

Instance CreateInstance(std::string_view typeName) {
    return CreateInstance(GetTypeIncludingFormerNames(typeName));
}

Instance GetDefaultValue(const TypeInfo* type) {
    return type && type->getScalar && type->kind != TypeKind::Text ? type->Create() : Instance();
}

const TypeInfo& HeldType(const TypeInfo& type) {
    // Recursion unwraps nested holders, so an optional of a shared pointer to `T` gives `T`, while
    // `HeldValue` takes off one layer.
    return IsNullable(type) ? HeldType(type.element()) : type;
}

const TypeInfo& GetArrayTypeElementType(const TypeInfo& type) {
    if (!IsListOrArray(type)) throw std::invalid_argument("Give type is not an array type");
    return type.element();
}

bool InheritsOrImplements(const TypeInfo& checkedType, const TypeInfo& baseType) {
    // A generic definition has a backtick but no closing bracket: "Nembril.SmartProperty`1" is
    // one, "Nembril.SmartProperty`1[[bool, System]]" is not. For the comparison the checked name
    // is cut at its first '['.
    const bool isDefinition = baseType.name.find('`') != std::string::npos && !baseType.name.ends_with(']');
    if (!isDefinition) return checkedType.DerivesFrom(baseType);
    if (checkedType.name.substr(0, checkedType.name.find('[')) == baseType.name) return true;
    return std::ranges::any_of(checkedType.bases, [&](const TypeInfo::Base& base) {
        return !base.type->isInterface && InheritsOrImplements(*base.type, baseType);
    });
}

std::vector<const FieldInfo*> GetAllFieldsForType(const TypeInfo* type) {
    return type ? type->AllFields() : std::vector<const FieldInfo*>();
}

std::vector<const TypeInfo*> GetInheritingTypes(const TypeInfo& baseType, const InheritanceFilter& filter) {
    // Naming a module in the filter also reaches the ignored ones, which `GetAllTypes` would
    // already have removed.
    auto types = filter.customAssembly.empty() ? GetAllTypes() : Types::All();
    std::erase_if(types, [&](const TypeInfo* type) {
        const auto isBase = [type](const TypeInfo* base) { return InheritsOrImplements(*type, *base); };
        return (type->isAbstract && !filter.includeAbstract) || (type->isInterface && !filter.includeInterfaces) ||
               (type == &baseType && !filter.includeBaseType) || !isBase(&baseType) ||
               std::ranges::any_of(filter.excludingDerivingFrom, isBase) ||
               (!filter.customAssembly.empty() && TypeNames::ModuleName(*type) != filter.customAssembly);
    });
    return types;
}

}  // namespace Nembril::ReflectionUtility
