#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Engine {

/// A named place in the scene's hierarchy that carries components. The scene owns every object; hold a `Ref` to one.
/// Positions, rotations and directions are in world space unless their name says local.
class SceneObject final : public Trackable {
public:
    static void Describe(TypeBuilder<SceneObject>& type);

    /// A new, active object at its parent's origin.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    /// True when this object and all its ancestors are active.
    bool IsActive() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Destroys the object with its descendants at the end of the frame, or after a delay in game time.
    void Destroy(float delay = 0.f);
    /// Lets a root object live on when another scene is loaded.
    void SurviveSceneLoads() { _persistent = true; }

    SceneObject* Parent() const { return _parent; }
    /// Copy the list before a loop that adds or moves children.
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// Becomes the last child of `parent`, or a root. Throws `std::invalid_argument` for a cycle.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    void SetSiblingIndex(std::size_t index);
    /// True for `ancestor` itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The first descendant of that name, depth first, inactive ones included.
    SceneObject* FindDescendant(std::string_view name) const;
    /// Visits this object and its descendants, depth first, inactive ones included.
    void ForEachInTree(const std::function<void(SceneObject&)>& visit);

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the local scales, exact unless a rotated child sits under an unevenly scaled parent.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    /// Does nothing when the object is at the target.
    void LookAt(Vec3 target);

    const Mat4& WorldMatrix() const {
        if (_worldIsStale) UpdateWorld();
        return _worldMatrix;
    }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1.f)); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Changes whenever the world placement may have, so that a cache can tell that it is out of date.
    std::uint32_t PlacementVersion() const {
        WorldMatrix();
        return _placementVersion;
    }

    /// Adds a component. `configure` sets it up before its `OnCreate`.
    template <class T>
    T& Add(const std::function<void(T&)>& configure = {}) {
        auto& component = static_cast<T&>(Attach(std::make_shared<T>(), TypeOf<T>()));
        if (configure) configure(component);
        Awaken(component);
        return component;
    }
    Component& Add(const TypeInfo& type);

    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// Like `Find`, but throws `std::logic_error` when there is none.
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        FailMissing(typeid(T));
    }
    /// Looks at this object and then its ancestors.
    template <class T>
    T* FindInParents() const {
        if (T* found = Find<T>()) return found;
        return _parent ? _parent->FindInParents<T>() : nullptr;
    }
    /// Looks at this object and its descendants, depth first.
    template <class T>
    T* FindInChildren(bool includeInactive = false) {
        const auto all = FindAllInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> FindAllInChildren(bool includeInactive = false) {
        std::vector<T*> all;
        ForEachInTree([&](SceneObject& object) {
            if (!includeInactive && !object.IsActive()) return;
            for (const auto& component : object._components) {
                if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }

private:
    friend class Hierarchy;
    friend class TemplatePlan;

    SceneObject() = default;

    Component& Attach(std::shared_ptr<Component> component, const TypeInfo& type);
    static void Awaken(Component& component);
    [[noreturn]] void FailMissing(const std::type_info& type) const;
    void RefreshActivity();
    void MarkWorldStale();
    void UpdateWorld() const;

    std::string _name;
    std::string _tag;
    Layer _layer;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::shared_ptr<Component>> _components;

    Vec3 _localPosition{0.f};
    Quat _localRotation{1.f, 0.f, 0.f, 0.f};
    Vec3 _localScale{1.f};
    mutable Mat4 _worldMatrix{1.f};
    mutable Quat _worldRotation{1.f, 0.f, 0.f, 0.f};
    mutable Vec3 _worldScale{1.f};
    mutable std::uint32_t _placementVersion = 0;
    mutable bool _worldIsStale = true;

    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _persistent = false;
    bool _destroying = false;
};

}  // namespace Engine
