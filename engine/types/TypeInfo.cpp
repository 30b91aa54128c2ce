/*
 * Answers questions about described types by walking from a type through its described bases.
 * Conversions, fields and methods all go through `Value::As`, which adjusts the address at each
 * step up. A failed lookup gives null or an empty value, while using a field or method on an
 * unsuitable object throws `std::logic_error`. Types are compared by the address of their
 * description, so there must be one for each type.
 */
#include "engine/types/TypeInfo.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>
#include <fmt/format.h>

namespace Engine {
namespace {

// The accessors cast a bare pointer to the declaring type, so the address must first be that of
// the matching base part, which can lie elsewhere in the object.
void* AddressAs(Value object, const TypeInfo& type) {
    const Value converted = object.As(type);
    if (!converted) {
        throw std::logic_error(fmt::format("{} is not a {}", object ? object.type->name : "Nothing", type.name));
    }
    return converted.data;
}

template <class Member>
const Member* FindMember(const TypeInfo& type, std::vector<Member> TypeInfo::* members, std::string_view name) {
    // The type's own member hides one of the same name in a base. Bases are searched depth first
    // in the order described, and the first match wins.
    const auto own = std::ranges::find(type.*members, name, &Member::name);
    if (own != (type.*members).end()) return &*own;
    for (const TypeInfo::Base& base : type.bases) {
        if (const Member* inherited = FindMember(*base.type, members, name)) return inherited;
    }
    return nullptr;
}

}  // namespace

std::string DottedName(const std::type_info& type) {
    // The demangled name is allocated with `malloc`, hence `free`. On failure it is null and the
    // raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // The order matters: replacing "::" first would break the longer pattern. "Engine::(anonymous
    // namespace)::Door" becomes "Engine.Door".
    for (const auto& [from, to] :
         {std::pair<std::string_view, std::string_view>{"(anonymous namespace)::", ""}, {"::", "."}}) {
        for (std::size_t at = 0; (at = name.find(from, at)) != std::string::npos;) name.replace(at, from.size(), to);
    }
    return name;
}

Value Value::As(const TypeInfo& target) const {
    if (!data) return {};
    if (type == &target) return *this;
    for (const TypeInfo::Base& base : type->bases) {
        // Each `upcast` climbs a single level, so the pointer and its type must move together.
        if (const Value found = Value{base.upcast(data), base.type}.As(target)) return found;
    }
    return {};
}

Value FieldInfo::Of(Value object) const {
    return {address(AddressAs(object, declaringType())), &type()};
}

void MethodInfo::Invoke(Value object, Value argument) const {
    // An argument may be of a derived type, but numbers are not converted. A method without a
    // parameter ignores what is passed.
    call(AddressAs(object, declaringType()), argumentType ? AddressAs(argument, argumentType()) : nullptr);
}

TypeInfo::TypeInfo(const std::type_info& cppType) : cppType(cppType), name(DottedName(cppType)) {}

std::string_view TypeInfo::ShortName() const {
    // Looks for the dot only before any template arguments: "std.vector<Engine.Door>" gives
    // "vector<Engine.Door>". The view points into `name`.
    const std::size_t dot = name.rfind('.', name.find('<'));
    return std::string_view(name).substr(dot == std::string::npos ? 0 : dot + 1);
}

bool TypeInfo::DerivesFrom(const TypeInfo& base) const {
    return this == &base || std::ranges::any_of(bases, [&](const Base& own) { return own.type->DerivesFrom(base); });
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> all;
    all.reserve(fields.size());
    for (const FieldInfo& field : fields) all.push_back(&field);
    for (const Base& base : bases) {
        for (const FieldInfo* inherited : base.type->AllFields()) {
            // A base reached by two paths adds its fields once. Addresses are compared, not names,
            // so a field that hides another is listed beside it.
            if (std::ranges::find(all, inherited) == all.end()) all.push_back(inherited);
        }
    }
    return all;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindMember(*this, &TypeInfo::fields, fieldName);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    return FindMember(*this, &TypeInfo::methods, methodName);
}

const TypeInfo::Enumerator* TypeInfo::FindEnumerator(std::string_view enumeratorName) const {
    return FindMember(*this, &TypeInfo::enumerators, enumeratorName);
}

const TypeInfo::Enumerator* TypeInfo::FindEnumerator(std::int64_t value) const {
    // Where enumerators share a value, the first one described is found.
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? nullptr : &*found;
}

Instance TypeInfo::Create() const {
    if (!create) throw std::logic_error(fmt::format("{} cannot be created without arguments", name));
    return {create(), this};
}

}  // namespace Engine
