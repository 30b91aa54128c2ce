/*
 * Keeps the tree of objects and destroys parts of it in stages. Requests from callbacks are
 * queued, and `DestroyDue` carries them out at the end of a frame. `DestroyNow` notifies
 * components, ends lifetimes and then frees, so nothing in a batch is freed before its components
 * have been notified.
 */
#include "engine/scene/Hierarchy.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentCalls.h"

namespace Engine {
namespace {

struct DoomedObject {
    Ref<SceneObject> object;
    double time;
};

struct State {
    std::vector<SceneObject*> roots;
    std::size_t objectCount = 0;
    std::vector<DoomedObject> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

State& GetState() {
    static State state;
    return state;
}

std::vector<SceneObject*> TakeDueObjects() {
    std::vector<SceneObject*> due;
    std::erase_if(GetState().doomedObjects, [&](const DoomedObject& doomed) {
        if (!doomed.object) return true;
        // With a delay of 2 requested at time 10, the entry stays until `Now` reaches 12; a delay
        // of 0 is due at once.
        if (doomed.time > Time::Now()) return false;
        due.push_back(doomed.object.Get());
        return true;
    });
    return due;
}

}  // namespace

SceneObject& Hierarchy::Create(SceneObject* parent) {
    auto* object = new SceneObject;
    object->_parent = parent;
    object->_activeInHierarchy = !parent || parent->IsActive();
    if (parent) object->_layer = parent->_layer;
    SiblingsOf(*object).push_back(object);
    ++GetState().objectCount;
    return *object;
}

const std::vector<SceneObject*>& Hierarchy::Roots() {
    return GetState().roots;
}

std::size_t Hierarchy::ObjectCount() {
    return GetState().objectCount;
}

std::vector<SceneObject*>& Hierarchy::SiblingsOf(const SceneObject& object) {
    return object._parent ? object._parent->_children : GetState().roots;
}

void Hierarchy::Relink(SceneObject& object, SceneObject* parent) {
    // Must come before the new parent is set, since `SiblingsOf` reads `_parent`. Active state and
    // layer are left as they are.
    std::erase(SiblingsOf(object), &object);
    object._parent = parent;
    SiblingsOf(object).push_back(&object);
}

void Hierarchy::DestroyLater(SceneObject& object, float delay) {
    GetState().doomedObjects.push_back({object, Time::Now() + delay});
}

void Hierarchy::DestroyLater(Component& component) {
    GetState().doomedComponents.emplace_back(component);
}

void Hierarchy::DestroyDue() {
    for (;;) {
        // Taking the list away first lets callbacks queue more, which the next round picks up in
        // the same frame.
        const auto components = std::exchange(GetState().doomedComponents, {});
        for (const Ref<Component>& component : components) {
            if (component) DestroyNow(*component);
        }
        auto objects = TakeDueObjects();
        if (components.empty() && objects.empty()) return;
        DestroyNow(std::move(objects));
    }
}

void Hierarchy::UnloadScene() {
    std::vector<SceneObject*> roots = Roots();
    // The flag counts on roots alone: a persistent child of an ordinary root goes with it.
    std::erase_if(roots, [](const SceneObject* root) { return root->_persistent; });
    DestroyNow(std::move(roots));
}

void Hierarchy::DestroyAll() {
    while (!Roots().empty()) DestroyNow(Roots());
    GetState() = {};
}

void Hierarchy::DestroyNow(std::vector<SceneObject*> roots) {
    // The callbacks may add to what is being destroyed, so go round until they have added nothing.
    std::vector<SceneObject*> doomed;
    const auto doom = [&](SceneObject* object) {
        if (!std::exchange(object->_destroying, true)) doomed.push_back(object);
    };
    std::ranges::for_each(roots, doom);
    for (;;) {
        std::vector<Component*> components;
        for (std::size_t i = 0; i < doomed.size(); ++i) {
            std::ranges::for_each(doomed[i]->_children, doom);
            for (const auto& component : doomed[i]->_components) components.push_back(component.get());
        }
        // `Retire` filters out components from earlier rounds, so the loop ends when a round finds
        // no new one.
        if (!ComponentCalls::Retire(std::move(components))) break;
    }

    for (SceneObject* object : doomed) {
        for (const auto& component : object->_components) ComponentCalls::End(*component);
        object->EndLifetime();
        // When A goes with its child B, only A is unlinked; B's entry disappears with A's own
        // list.
        if (!object->_parent || !object->_parent->_destroying) std::erase(SiblingsOf(*object), object);
    }
    Flow::StopOrphans();
    // Components go before the first object is deleted, so the object each belongs to is still
    // there in its destructor.
    for (SceneObject* object : doomed) object->_components.clear();
    for (SceneObject* object : doomed) delete object;
    GetState().objectCount -= doomed.size();
}

void Hierarchy::DestroyNow(Component& component) {
    ComponentCalls::Retire({&component});
    ComponentCalls::End(component);
    Flow::StopOrphans();
    // Frees the component, so the reference must not be used after this.
    std::erase_if(component.Object()._components, [&](const auto& owned) { return owned.get() == &component; });
}

}  // namespace Engine
