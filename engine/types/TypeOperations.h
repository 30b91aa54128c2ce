/*
 * Chooses at compile time the type-erased functions through which a described value is read,
 * written and walked. AddOperations sorts the C++ type into a kind and hands it to the helper for
 * that family, and the helpers store lambdas that cast a void pointer back to the type. That cast
 * is unchecked, so the pointer must point to an object of exactly the described type. Operations
 * that a type does not support are left as TypeInfo had them.
 */
#pragma once

#include <array>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/types/TypeInfo.h"

/// Fills in the kind and the operations of a description from the shape of its C++ type.
namespace Engine::Detail {

// Matches only templates whose parameters are all types, so std::array, which also takes a length,
// needs IsFixedArray below.
template <class T, template <class...> class Family>
inline constexpr bool IsA = false;
template <template <class...> class Family, class... Args>
inline constexpr bool IsA<Family<Args...>, Family> = true;

template <class T>
inline constexpr bool IsFixedArray = false;
template <class Element, std::size_t Length>
inline constexpr bool IsFixedArray<std::array<Element, Length>> = true;

// Indexing by key is required, so sets and multimaps do not match.
template <class T>
concept MapLike = requires(T map, const typename T::key_type& key) {
    typename T::mapped_type;
    map[key];
};

template <class T>
T& Cast(void* object) {
    return *static_cast<T*>(object);
}
template <class T>
const T& Cast(const void* object) {
    return *static_cast<const T*>(object);
}

/// `Number` is the plain integer type that `T` is stored as.
template <class T, class Number>
void AddIntegerOperations(TypeInfo& info, TypeKind kind) {
    info.kind = kind;
    // Only an 8-byte unsigned integer can exceed the signed 64-bit range. A 32-bit 4294967295
    // still fits and is read as signed.
    info.getScalar = [](const void* object) -> Scalar {
        using Wide = std::conditional_t<std::is_integral_v<T> && std::is_unsigned_v<Number> && sizeof(T) == 8,
                                        std::uint64_t, std::int64_t>;
        return static_cast<Wide>(Cast<T>(object));
    };
    info.setScalar = [](void* object, const Scalar& scalar) {
        // The pointer is null when the scalar holds another alternative, so text or a fraction is
        // refused. So is a number out of range, such as 300 for an 8-bit type, and the object then
        // keeps its value. For an enum only the range is checked, not whether an enumerator has
        // that value.
        const auto store = [object](const auto* number) {
            if (!number || !std::in_range<Number>(*number)) return false;
            Cast<T>(object) = static_cast<T>(*number);
            return true;
        };
        return store(std::get_if<std::int64_t>(&scalar)) || store(std::get_if<std::uint64_t>(&scalar));
    };
}

template <class T>
void AddPlainOperations(TypeInfo& info, TypeKind kind) {
    info.kind = kind;
    info.getScalar = [](const void* object) -> Scalar { return Cast<T>(object); };
    info.setScalar = [](void* object, const Scalar& scalar) {
        return std::visit(
            [object]<class Given>(const Given& given) {
                // Unlike floating-point types, which convert among themselves, other types must
                // match exactly: an integer scalar does not set a float or a bool.
                constexpr bool fits =
                    std::is_same_v<T, Given> || (std::is_floating_point_v<T> && std::is_floating_point_v<Given>);
                // The assignment is compiled only for fitting pairs, because the visitor is
                // instantiated for every alternative.
                if constexpr (fits) Cast<T>(object) = static_cast<T>(given);
                return fits;
            },
            scalar);
    };
}

template <class T, class Element>
void AddContainerOperations(TypeInfo& info, TypeKind kind) {
    info.kind = kind;
    // Stores the function without calling it, so describing a container does not yet need its
    // element's description.
    info.element = &TypeOf<Element>;
    // Assigning a fresh value empties a list, map or pointer, but sets the elements of a fixed
    // array to their defaults.
    info.clear = [](void* object) { Cast<T>(object) = T(); };
    if constexpr (requires(T container) { container.size(); }) {
        info.size = [](const void* object) -> std::size_t { return Cast<T>(object).size(); };
    }
}

// The unnamed pointer is never read; it only lets the compiler deduce Target.
template <class Target>
void AddReferenceOperations(TypeInfo& info, Ref<Target>*) {
    AddContainerOperations<Ref<Target>, Target>(info, TypeKind::Reference);
    info.point = [](void* reference, Trackable& target) {
        // A target of another class casts to null, which is assigned all the same, so a failed
        // call does not keep the former reference.
        return static_cast<bool>(Cast<Ref<Target>>(reference) = dynamic_cast<Target*>(&target));
    };
}

template <class T>
void AddOperations(TypeInfo& info) {
    info.isAbstract = std::is_abstract_v<T>;
    if constexpr (std::is_default_constructible_v<T>) {
        // The shared pointer is made as one to T before it is converted, so it destroys the object
        // as a T.
        info.create = []() -> std::shared_ptr<void> { return std::shared_ptr<T>(new T()); };
    }
    // Moving through a polymorphic T would transfer only the T part of a derived object.
    if constexpr (std::is_move_assignable_v<T> && !std::is_polymorphic_v<T>) {
        info.move = [](void* to, void* from) { Cast<T>(to) = std::move(Cast<T>(from)); };
    }

    // The order matters: bool and char16_t are integral too, so they must be caught before the
    // general integer case.
    if constexpr (std::is_same_v<T, bool>) {
        AddPlainOperations<T>(info, TypeKind::Bool);
    } else if constexpr (std::is_same_v<T, char16_t>) {
        // std::in_range does not accept character types, so the range is checked as that of
        // std::uint16_t.
        AddIntegerOperations<T, std::uint16_t>(info, TypeKind::Character);
    } else if constexpr (std::is_integral_v<T>) {
        AddIntegerOperations<T, T>(info, TypeKind::Integer);
    } else if constexpr (std::is_enum_v<T>) {
        AddIntegerOperations<T, std::underlying_type_t<T>>(info, TypeKind::Enum);
    } else if constexpr (std::is_floating_point_v<T>) {
        AddPlainOperations<T>(info, TypeKind::Float);
    } else if constexpr (std::is_same_v<T, std::string>) {
        AddPlainOperations<T>(info, TypeKind::Text);
    } else if constexpr (IsA<T, std::vector>) {
        using Element = T::value_type;
        AddContainerOperations<T, Element>(info, TypeKind::List);
        // Growing may reallocate, after which values obtained from `at` before point to freed
        // elements.
        info.resize = [](void* list, std::size_t size) { Cast<T>(list).resize(size); };
        // An index past the end throws std::out_of_range.
        info.at = [](void* list, std::size_t index) { return Value{&Cast<T>(list).at(index), &TypeOf<Element>()}; };
    } else if constexpr (IsFixedArray<T>) {
        using Element = T::value_type;
        AddContainerOperations<T, Element>(info, TypeKind::Class);  // Content cannot write one.
        info.at = [](void* array, std::size_t index) { return Value{&Cast<T>(array).at(index), &TypeOf<Element>()}; };
    } else if constexpr (MapLike<T>) {
        using Key = T::key_type;
        using Mapped = T::mapped_type;
        AddContainerOperations<T, Mapped>(info, TypeKind::Map);
        info.key = &TypeOf<Key>;
        info.forEachEntry = [](void* map, const std::function<void(Value, Value)>& visit) {
            for (auto& [key, value] : Cast<T>(map)) visit(Value::Of(key), Value::Of(value));
        };
        // Indexing inserts a default value when the key is missing, so looking up an entry can
        // grow the map.
        info.entry = [](void* map, const void* key) { return Value::Of(Cast<T>(map)[Cast<Key>(key)]); };
    } else if constexpr (IsA<T, std::optional>) {
        AddContainerOperations<T, typename T::value_type>(info, TypeKind::Optional);
        info.held = [](void* optional) { return Cast<T>(optional) ? Value::Of(*Cast<T>(optional)) : Value(); };
        // Replaces whatever was held with a new default value, and returns that one.
        info.emplace = [](void* optional) { return Value::Of(*(Cast<T>(optional) = typename T::value_type())); };
    } else if constexpr (IsA<T, std::shared_ptr>) {
        using Element = T::element_type;
        AddContainerOperations<T, Element>(info, TypeKind::Shared);
        info.held = [](void* pointer) { return Cast<T>(pointer) ? Value::Of(*Cast<T>(pointer)) : Value(); };
        // A null result from As still replaces the former pointer, and gives false.
        info.share = [](void* pointer, const Instance& instance) {
            return static_cast<bool>(Cast<T>(pointer) = instance.As<Element>());
        };
    } else if constexpr (IsA<T, Ref>) {
        AddReferenceOperations(info, static_cast<T*>(nullptr));
    }
}

}  // namespace Engine::Detail
