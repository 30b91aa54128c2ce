#pragma once

#include "engine/core/Math.h"
#include "engine/types/TypeOperations.h"

namespace Engine {

/// Field attribute: content must give this field a value.
struct Required {};

/// Writes the description of `T`. A class offers `static void Describe(TypeBuilder<T>&)`; an enumeration or a foreign
/// type has a free function of that shape in its own namespace.
///
///     void Door::Describe(TypeBuilder<Door>& type) {
///         type.Base<Prop>().Field("hinge", &Door::_hinge, Required{}).Method("Open", &Door::Open);
///     }
///
/// `Component` and `DataAsset` need not be named as bases.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    TypeBuilder& Name(std::string dottedName) {
        _info.name = std::move(dottedName);
        return *this;
    }
    TypeBuilder& FormerName(std::string name) {
        _info.formerNames.push_back(std::move(name));
        return *this;
    }
    TypeBuilder& Abstract() {
        _info.isAbstract = true;
        return *this;
    }
    TypeBuilder& Interface() {
        _info.isInterface = true;
        return Abstract();
    }
    /// A component's place among the callbacks of each kind: lower goes first, and the default is 0.
    TypeBuilder& CallbackOrder(int order) {
        _info.callbackOrder = order;
        return *this;
    }
    TypeBuilder& Attribute(std::any attribute) {
        _info.attributes.Add(std::move(attribute));
        return *this;
    }

    /// A base class or an implemented interface.
    template <class B>
    TypeBuilder& Base() {
        const TypeInfo& base = TypeOf<B>();
        _info.bases.push_back({&base, [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); }});
        if (_info.callbackOrder == 0) _info.callbackOrder = base.callbackOrder;
        return *this;
    }

    template <class F, class Declaring, class... A>
    TypeBuilder& Field(std::string name, F Declaring::* member, A... attributes) {
        _info.fields.push_back({std::move(name), &TypeOf<F>, &TypeOf<T>, {}, [member](void* object) -> void* {
                                    return &(static_cast<T*>(object)->*member);
                                }});
        (_info.fields.back().attributes.Add(std::move(attributes)), ...);
        return *this;
    }

    template <class Result, class Declaring>
    TypeBuilder& Method(std::string name, Result (Declaring::*method)()) {
        _info.methods.push_back({std::move(name), &TypeOf<T>, nullptr,
                                 [method](void* object, const void*) { (static_cast<T*>(object)->*method)(); }});
        return *this;
    }
    template <class Result, class Declaring, class Argument>
    TypeBuilder& Method(std::string name, Result (Declaring::*method)(Argument)) {
        using Plain = std::remove_cvref_t<Argument>;
        _info.methods.push_back(
            {std::move(name), &TypeOf<T>, &TypeOf<Plain>, [method](void* object, const void* value) {
                 (static_cast<T*>(object)->*method)(*static_cast<const Plain*>(value));
             }});
        return *this;
    }

    template <class E = T>
    TypeBuilder& Enumerator(std::string name, std::type_identity_t<E> value) {
        _info.enumerators.push_back({std::move(name), static_cast<std::int64_t>(value)});
        return *this;
    }

    /// Content for which `holds(object)` is false is refused with this complaint. When a component is checked, its
    /// lists have their sizes, but references to scene objects are still empty.
    template <class Predicate>
    TypeBuilder& Check(Predicate holds, std::string complaint) {
        _info.checks.push_back(
            {[holds](const void* object) -> bool { return holds(Detail::Cast<T>(object)); }, std::move(complaint)});
        return *this;
    }

    /// Gives the type a written form of its own: `reader(node)` returns a `T` or calls `node.Fail`.
    template <class Reader>
    TypeBuilder& ReadWith(Reader reader) {
        _info.read = [reader](const ContentNode& node) -> std::function<void(void*)> {
            return [value = T(reader(node))](void* object) { Detail::Cast<T>(object) = value; };
        };
        return *this;
    }

private:
    TypeInfo& _info;
};

// Content writes a vector as a list, or as one number for all its parts.
void Describe(TypeBuilder<Vec2>& type);
void Describe(TypeBuilder<Vec3>& type);
void Describe(TypeBuilder<Vec4>& type);
void Describe(TypeBuilder<Color>& type);

template <class T>
const TypeInfo& TypeOf() {
    // Never destroyed, since static destructors and late threads may still ask.
    static const TypeInfo* const description = [] {
        auto* info = new TypeInfo(typeid(T));
        Detail::AddOperations<T>(*info);
        TypeBuilder<T> builder(*info);
        if constexpr (requires { T::Describe(builder); }) {
            T::Describe(builder);
        } else if constexpr (requires { Describe(builder); }) {
            Describe(builder);
        }
        if constexpr (requires { typename T::RootType; }) {
            if constexpr (!std::is_same_v<T, typename T::RootType>) {
                if (!info->DerivesFrom(TypeOf<typename T::RootType>())) builder.template Base<typename T::RootType>();
            }
        }
        return info;
    }();
    return *description;
}

}  // namespace Engine
