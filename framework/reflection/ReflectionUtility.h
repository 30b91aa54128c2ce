#pragma once

#include <span>

#include "framework/reflection/TypeNames.h"

namespace Nembril {

/// A former name leads to a type that no longer exists.
class TypeLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Which of the types that derive from a base are wanted.
struct InheritanceFilter {
    bool includeAbstract = false;
    /// Interfaces are abstract, so they need both switches.
    bool includeInterfaces = false;
    /// Only the types of this module, when it is not empty.
    std::string_view customAssembly;
    std::vector<const TypeInfo*> excludingDerivingFrom;
    bool includeBaseType = false;
};

/// The service layer's door to the registered types (`Engine::Types`): by name, by former name and by base. A type is
/// found here once its folder has registered it, and names its former names with `FormerlyKnownAsAttribute`.
/// Any thread may look things up.
namespace ReflectionUtility {

/// Modules whose types are found only by their qualified names. Set it at start-up.
std::vector<std::string>& IgnoredAssemblies();
/// In order of registration.
std::vector<const TypeInfo*> GetAllTypes();

/// By full or qualified name; null when there is no such type.
const TypeInfo* GetType(std::string_view name);
bool TryGetType(std::string_view name, const TypeInfo*& type);
const TypeInfo* GetTypeIncludingFormerNames(std::string_view name);
/// Removes the version, culture and public-key-token parts.
std::string StripAssemblyFullyQualifiedTypeName(std::string_view name);

/// From former name to present qualified name. Throws `std::invalid_argument` once, at the first read after a type has
/// claimed a name that another holds, and then no more.
std::map<std::string, std::string, std::less<>> FormerTypeNamesMap();
void AddFormerTypeName(const TypeInfo& type, std::string previousName);
void AddFormerTypeName(std::string_view currentTypeName, std::string previousName);

/// Empty when there is no such type.
Instance CreateInstance(const TypeInfo* type);
Instance CreateInstance(std::string_view typeName);
/// Null when there is no such type or it is not a `T`, in which case nothing is made.
template <class T>
std::shared_ptr<T> CreateInstanceAs(std::string_view typeName) {
    const TypeInfo* type = GetTypeIncludingFormerNames(typeName);
    return type && type->create && type->DerivesFrom(TypeOf<T>()) ? type->Create().As<T>() : nullptr;
}
/// Zero for a number or an enumeration, and empty for every other type.
Instance GetDefaultValue(const TypeInfo* type);

inline bool IsListOrArray(const TypeInfo& type) {
    return type.at != nullptr;
}
/// A `std::array`, whose length is fixed.
inline bool IsArray(const TypeInfo& type) {
    return type.at && !type.resize;
}
inline bool IsDictionary(const TypeInfo& type) {
    return type.kind == TypeKind::Map;
}
/// True for an optional and for a shared pointer.
inline bool IsNullable(const TypeInfo& type) {
    return type.held != nullptr;
}
/// What an optional or a shared pointer is declared to hold; any other type itself.
const TypeInfo& HeldType(const TypeInfo& type);
/// What an optional or a shared pointer holds, which is empty for null; any other value itself.
inline Value HeldValue(Value value) {
    return IsNullable(*value.type) ? value.type->held(value.data) : value;
}
/// Throws `std::invalid_argument` for what is neither list nor array.
const TypeInfo& GetArrayTypeElementType(const TypeInfo& type);

/// `baseType` may be the definition of a generic type.
bool InheritsOrImplements(const TypeInfo& checkedType, const TypeInfo& baseType);
/// The type's own fields first, then those of its bases.
std::vector<const FieldInfo*> GetAllFieldsForType(const TypeInfo* type);

/// In order of registration.
std::vector<const TypeInfo*> GetInheritingTypes(const TypeInfo& baseType, const InheritanceFilter& filter = {});
template <class Base>
std::vector<const TypeInfo*> GetInheritingTypes(const InheritanceFilter& filter = {}) {
    return GetInheritingTypes(TypeOf<Base>(), filter);
}

}  // namespace ReflectionUtility

}  // namespace Nembril
