#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

namespace Engine {

class ContentNode;
class Trackable;
class TypeInfo;

/// The description of `T`, built on first use. Defined in TypeBuilder.h.
template <class T>
const TypeInfo& TypeOf();

/// Descriptions name one another through functions, so that a type may contain itself.
using TypeGetter = const TypeInfo& (*)();

enum class TypeKind {
    Bool,
    Integer,    ///< Any width, signed or not.
    Character,  ///< char16_t
    Float,      ///< float or double
    Text,       ///< std::string
    Enum,
    List,       ///< std::vector
    Map,        ///< Anything with key_type, mapped_type and operator[].
    Optional,   ///< std::optional
    Shared,     ///< std::shared_ptr, which may hold a derived type.
    Reference,  ///< Ref
    Class,      ///< Everything else; without a `Describe` it has no fields.
};

/// What the kinds from `Bool` to `Enum` hold. Characters and enumerations travel as signed integers.
using Scalar = std::variant<bool, std::int64_t, std::uint64_t, float, double, std::string>;

/// Plain data attached to a type or a field, found again by its C++ type.
class Attributes {
public:
    void Add(std::any attribute) { _all.push_back(std::move(attribute)); }
    const std::vector<std::any>& All() const { return _all; }

    template <class A>
    const A* Find() const {
        for (const std::any& attribute : _all) {
            if (const A* found = std::any_cast<A>(&attribute)) return found;
        }
        return nullptr;
    }
    template <class A>
    bool Has() const {
        return Find<A>() != nullptr;
    }

private:
    std::vector<std::any> _all;
};

/// An object of some described type, seen without owning it. Empty when `data` is null.
struct Value {
    void* data = nullptr;
    const TypeInfo* type = nullptr;

    /// The object under its most derived described type.
    template <class T>
    static Value Of(T& object);

    explicit operator bool() const { return data != nullptr; }
    /// The object as its own type or one of its described bases; empty when it is neither.
    Value As(const TypeInfo& target) const;
    template <class T>
    T* As() const {
        return static_cast<T*>(As(TypeOf<T>()).data);
    }
};

/// An owned object of some described type.
struct Instance {
    std::shared_ptr<void> data;
    const TypeInfo* type = nullptr;

    explicit operator bool() const { return data != nullptr; }
    Value View() const { return {data.get(), type}; }
    template <class T>
    std::shared_ptr<T> As() const {
        T* object = View().As<T>();
        return object ? std::shared_ptr<T>(data, object) : nullptr;
    }
};

struct FieldInfo {
    std::string name;
    TypeGetter type;
    TypeGetter declaringType;
    Attributes attributes;
    std::function<void*(void*)> address;

    /// This field of an object of the declaring type, or of a type derived from it.
    Value Of(Value object) const;
};

/// A method that content or the platform may call by name. It takes no argument or one.
struct MethodInfo {
    std::string name;
    TypeGetter declaringType;
    TypeGetter argumentType;  ///< Null without an argument.
    std::function<void(void*, const void*)> call;

    void Invoke(Value object, Value argument = {}) const;
};

/// All that is known of one type at run time. One description serves the content loader and reflection alike.
/// Descriptions are built by `TypeBuilder`, never change afterwards, and may be read from any thread.
class TypeInfo {
public:
    struct Base {
        const TypeInfo* type;
        void* (*upcast)(void*);
    };
    struct Enumerator {
        std::string name;
        std::int64_t value;
    };
    /// A condition that content must meet, and what to say when it does not.
    struct Check {
        std::function<bool(const void*)> holds;
        std::string complaint;
    };

    explicit TypeInfo(const std::type_info& cppType);

    /// The last piece of the dotted name.
    std::string_view ShortName() const;
    template <class T>
    bool Is() const {
        return cppType == typeid(T);
    }
    /// True for the type itself and for all its described bases and interfaces.
    bool DerivesFrom(const TypeInfo& base) const;

    /// The type's own fields first, then those of its bases.
    std::vector<const FieldInfo*> AllFields() const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    /// Looks at the type and then at its bases. Use `attributes` for the type's own alone.
    template <class A>
    const A* FindInheritedAttribute() const {
        if (const A* own = attributes.Find<A>()) return own;
        for (const Base& base : bases) {
            if (const A* inherited = base.type->FindInheritedAttribute<A>()) return inherited;
        }
        return nullptr;
    }
    const Enumerator* FindEnumerator(std::string_view enumeratorName) const;
    const Enumerator* FindEnumerator(std::int64_t value) const;

    /// A value-initialised object. Throws `std::logic_error` when the type has no public default constructor.
    Instance Create() const;

    std::type_index cppType;
    std::string name;  ///< The C++ name with dots, "Engine.SceneObject", unless the description sets another.
    std::vector<std::string> formerNames;
    TypeKind kind = TypeKind::Class;
    bool isAbstract = false;
    bool isInterface = false;
    int callbackOrder = 0;
    Attributes attributes;
    std::vector<Base> bases;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<Enumerator> enumerators;
    std::vector<Check> checks;
    TypeGetter element = nullptr;  ///< Of a list, optional, shared pointer or reference; a map's values.
    TypeGetter key = nullptr;      ///< Of a map.

    // Operations on an object of this type. Those that make no sense for it are null.
    std::shared_ptr<void> (*create)() = nullptr;
    /// Moves `from` into `to`.
    void (*move)(void* to, void* from) = nullptr;

    Scalar (*getScalar)(const void*) = nullptr;
    /// False, with the object unchanged, when the scalar is of another kind or out of the type's range.
    bool (*setScalar)(void*, const Scalar&) = nullptr;

    /// Empties a list, map, optional, shared pointer or reference.
    void (*clear)(void*) = nullptr;
    /// Of a list or map.
    std::size_t (*size)(const void*) = nullptr;
    void (*resize)(void* list, std::size_t size) = nullptr;
    Value (*at)(void* list, std::size_t index) = nullptr;
    void (*forEachEntry)(void* map, const std::function<void(Value key, Value value)>& visit) = nullptr;
    /// The value under the key, added when it is missing.
    Value (*entry)(void* map, const void* key) = nullptr;
    /// What an optional or shared pointer holds, under its most derived described type.
    Value (*held)(void*) = nullptr;
    /// Gives an optional a fresh value and returns that.
    Value (*emplace)(void* optional) = nullptr;
    /// Makes a shared pointer share the instance. False when that is not of its element type.
    bool (*share)(void* pointer, const Instance& instance) = nullptr;
    /// Points a `Ref` at the target. False when that is not of its element type.
    bool (*point)(void* reference, Trackable& target) = nullptr;

    /// Set for a type that content writes in a form of its own. Reads the node once and returns what stores the result.
    std::function<std::function<void(void*)>(const ContentNode&)> read;
};

/// The types that can be found by name. Each folder registers its own in one explicit function, at start-up.
namespace Types {

/// Registering a type again changes nothing.
void Register(const TypeInfo& type);
template <class... T>
void Register() {
    (Register(TypeOf<T>()), ...);
}

/// In order of registration.
const std::vector<const TypeInfo*>& All();
/// By dotted name.
const TypeInfo* Find(std::string_view name);
const TypeInfo* Find(std::type_index cppType);
/// By dotted, former or short name. Of two types with one short name, the later registered hides the earlier.
const TypeInfo* FindForContent(std::string_view name);

}  // namespace Types

/// The C++ name of a type, with dots between its namespaces.
std::string DottedName(const std::type_info& type);

template <class T>
Value Value::Of(T& object) {
    auto* address = const_cast<std::remove_const_t<T>*>(&object);
    if constexpr (std::is_polymorphic_v<T>) {
        if (const TypeInfo* derived = Types::Find(typeid(object))) return {dynamic_cast<void*>(address), derived};
    }
    return {address, &TypeOf<std::remove_const_t<T>>()};
}

}  // namespace Engine
