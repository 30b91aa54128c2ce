#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

struct Definition;

/// Where a new copy of a template goes. What is left out stays as the template has it, relative to the parent.
struct Placement {
    SceneObject* parent = nullptr;
    std::optional<Vec3> position;  ///< In world space.
    std::optional<Quat> rotation;  ///< In world space.
};

/// What every `Template<T>` can do, whatever its root carries.
class TemplateBase {
public:
    explicit operator bool() const { return _definition != nullptr; }
    bool operator==(const TemplateBase&) const = default;
    const std::string& Name() const;
    /// Compiles the template now instead of at its first use.
    void Preload() const;

protected:
    /// Throws `ContentError` when there is no such template.
    void Resolve(std::string_view name);
    void Resolve(const ContentNode& name, TypeGetter rootType);
    SceneObject& InstantiateRoot(const Placement& placement) const;
    Component& PrototypeOf(const TypeInfo& type) const;
    Component* FindPrototypeOf(const TypeInfo& type) const;

private:
    Definition* _definition = nullptr;
};

/// Names a tree of objects in the content, whose root carries a `T`, and makes copies of it. References inside a copy
/// point into that copy. The template is parsed and checked once; making a copy parses nothing.
template <class T = SceneObject>
class Template : public TemplateBase {
public:
    static void Describe(TypeBuilder<Template>& type) {
        type.ReadWith([](const ContentNode& node) {
            Template result;
            result.Resolve(node, &TypeOf<T>);
            return result;
        });
    }

    Template() = default;
    explicit Template(std::string_view name) { Resolve(name); }

    T& Instantiate(const Placement& placement = {}) const {
        SceneObject& root = InstantiateRoot(placement);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return root;
        } else {
            return root.Get<T>();
        }
    }
    T& Instantiate(SceneObject& parent) const { return Instantiate(Placement{.parent = &parent}); }
    T& Instantiate(Vec3 position, Quat rotation = Quat(), SceneObject* parent = nullptr) const {
        return Instantiate(Placement{parent, position, rotation});
    }

    /// The root's component as the content sets it up, for reading its values without making a copy. It has no
    /// object, gets no callbacks, and its references to scene objects are empty.
    const T& Prototype() const { return dynamic_cast<const T&>(PrototypeOf(TypeOf<T>())); }
    /// Another component of the root, as `Prototype` has it; null when the root has none.
    template <class C>
    const C* FindPrototype() const {
        return dynamic_cast<const C*>(FindPrototypeOf(TypeOf<C>()));
    }
};

}  // namespace Engine
