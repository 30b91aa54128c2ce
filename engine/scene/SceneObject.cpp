/*
 * Keeps the hierarchy's placement and activity consistent, and attaches components. Local
 * position, rotation and scale are the source, while the world values are a cache that setters
 * mark stale down the tree and getters rebuild on demand through the parents. World setters
 * convert to local values and go through the local setters, so the marking happens in one place.
 * Activity works the other way: it is pushed down at once, and the affected components are told
 * afterwards.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/ComponentCalls.h"
#include "engine/scene/Hierarchy.h"

namespace Engine {
namespace {

/// Divides part by part. Where the divisor is 0 the answer cannot be known, and the fallback stands in.
Vec3 Divide(Vec3 vector, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        // Tested per axis, so one flat axis takes its fallback while the others are still divided.
        if (std::abs(divisor[axis]) > 1e-12f) fallback[axis] = vector[axis] / divisor[axis];
    }
    return fallback;
}

}  // namespace

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.Method("SetActive", &SceneObject::SetActive);
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = Hierarchy::Create(parent);
    object._name = std::move(name);
    return object;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // Every flag is right before the first callback runs.
    std::vector<Component*> affected;
    const auto refresh = [&affected](auto& self, SceneObject& object) -> void {
        const bool active = object._activeSelf && (!object._parent || object._parent->_activeInHierarchy);
        // Stops where the flag does not change, because the descendants depend on it and on their
        // own unchanged flags. A child that was switched off itself therefore stays off when its
        // parent comes on.
        if (active == std::exchange(object._activeInHierarchy, active)) return;
        for (const auto& component : object._components) affected.push_back(component.get());
        for (SceneObject* child : object._children) self(self, *child);
    };
    refresh(refresh, *this);
    ComponentCalls::Refresh(std::move(affected));
}

void SceneObject::Destroy(float delay) {
    Hierarchy::DestroyLater(*this, delay);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent && parent->IsWithin(*this)) {
        throw std::invalid_argument(fmt::format("'{}' cannot become its own descendant", Path()));
    }
    // Read before the relink, because these values are worked out through the current parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Hierarchy::Relink(*this, parent);
    // Needed even when the local values stay as they are: the same offset under another parent is
    // another world placement, and the local setters mark only when a value changes.
    MarkWorldStale();
    if (keepWorldPlacement) {
        SetPositionAndRotation(position, rotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5. On an axis
        // where the parent's scale is 0, the local scale is kept.
        SetLocalScale(parent ? Divide(scale, parent->WorldScale(), _localScale) : scale);
    }
    RefreshActivity();
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    std::vector<SceneObject*>& siblings = Hierarchy::SiblingsOf(*this);
    // The index counts the siblings without this object, hence removal first: moving A to 1 in A,
    // B, C gives B, A, C. An index past the end puts it last.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : _children) {
        if (SceneObject* found = child->_name == name ? child : child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void SceneObject::ForEachInTree(const std::function<void(SceneObject&)>& visit) {
    visit(*this);
    // By index, since the visitor may add children.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->ForEachInTree(visit);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    // Writing an equal value marks nothing, so the cached matrices of the whole subtree and their
    // placement versions survive.
    if (std::exchange(_localPosition, position) != position) MarkWorldStale();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) MarkWorldStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkWorldStale();
}

Quat SceneObject::Rotation() const {
    if (_worldIsStale) UpdateWorld();
    return _worldRotation;
}

Vec3 SceneObject::WorldScale() const {
    if (_worldIsStale) UpdateWorld();
    return _worldScale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // The world rotation is the parent's times the local one, so the parent's is undone from the
    // left. The conjugate is the inverse only for unit quaternions, which is why the result is
    // normalized before it is stored.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void SceneObject::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(Vec3 target) {
    const Vec3 direction = Normalized(target - Position());
    if (direction != Vec3(0.f)) SetRotation(LookRotation(direction));
}

// Goes down from the root, undoing at each level the translation, then the rotation, then the
// scale. With a local x of 1 and a scale of 2, unrotated, a root takes world x 5 to (5 - 1) / 2 =
// 2.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return Divide(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale, Vec3(0.f));
}

void SceneObject::MarkWorldStale() {
    // The descendants of a stale object are stale already.
    if (std::exchange(_worldIsStale, true)) return;
    for (SceneObject* child : _children) child->MarkWorldStale();
}

void SceneObject::UpdateWorld() const {
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    // The columns are the rotated axes, each stretched by its scale, and then the position; a
    // point is thus scaled, rotated and moved, in that order.
    _worldMatrix = {Vec4(axes[0] * _localScale.x, 0.f), Vec4(axes[1] * _localScale.y, 0.f),
                    Vec4(axes[2] * _localScale.z, 0.f), Vec4(_localPosition, 1.f)};
    _worldRotation = _localRotation;
    _worldScale = _localScale;
    if (_parent) {
        // WorldMatrix() has to come first: it refreshes a stale parent, and the next two lines
        // read the parent's fields directly. It also keeps the rule MarkWorldStale relies on, that
        // nothing up to date sits below something stale.
        _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
        _worldRotation = _parent->_worldRotation * _worldRotation;
        _worldScale *= _parent->_worldScale;
    }
    _worldIsStale = false;
    // Counts rebuilds, not changes: several moves between two reads raise it once.
    ++_placementVersion;
}

Component& SceneObject::Add(const TypeInfo& type) {
    auto created = type.Create().As<Component>();
    if (!created) throw std::logic_error(fmt::format("{} is not a component", type.name));
    Component& component = Attach(std::move(created), type);
    // Comes after Attach, so that the component already knows its object and type when its
    // callbacks run.
    Awaken(component);
    return component;
}

Component& SceneObject::Attach(std::shared_ptr<Component> component, const TypeInfo& type) {
    component->_object = this;
    component->_type = &type;
    // The list holds pointers, so the returned reference stays good when the list grows.
    return *_components.emplace_back(std::move(component));
}

void SceneObject::Awaken(Component& component) {
    ComponentCalls::Awaken({&component});
}

void SceneObject::FailMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("'{}' has no {}", Path(), DottedName(type)));
}

}  // namespace Engine
