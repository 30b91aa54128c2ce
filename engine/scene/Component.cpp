/*
 * Turns calls on a component into work for `ComponentCalls`, `Hierarchy` and the routines;
 * enabling takes effect at once, destruction at the end of the frame.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentCalls.h"
#include "engine/scene/Hierarchy.h"

namespace Engine {
namespace {

// Taken by value, the routine lives in this coroutine's frame. The component is held by reference
// and must outlive it.
Routine NamingFailures(const Component& component, Routine routine) {
    try {
        co_await routine;
    } catch (...) {
        ComponentCalls::LogException(component);
    }
}

}  // namespace

void Component::Describe(TypeBuilder<Component>& type) {
    type.Abstract().Field("enabled", &Component::_enabled);
}

void Component::SetEnabled(bool enabled) {
    // Before creation is complete only the flag changes. `Awaken` reads it later, so a component
    // that disables itself in `OnCreate` gets no `OnEnable`.
    if (std::exchange(_enabled, enabled) != enabled && _created) ComponentCalls::Refresh({this});
}

void Component::DestroyComponent() {
    Hierarchy::DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineHandle::Start(this, NamingFailures(*this, std::move(routine)));
}

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    RoutineHandle started = StartRoutine(std::move(routine));
    // A routine that has restarted itself before its first wait gives way to its successor.
    if (handle.IsRunning()) {
        started.Stop();
    } else {
        handle = started;
    }
}

void Component::StopAllRoutines() {
    Flow::StopAllOf(GetLifetime());
}

void Component::SendTrigger(SceneObject& object, Collider& other, bool entered) {
    ComponentCalls::SendTrigger(object, other, entered);
}

// An override must not call this base version, nor the two below: it would take itself off the
// list for good.
void Component::OnPhysicsStep() {
    ComponentCalls::Drop(*this, ComponentCalls::PhysicsStep);
}

void Component::OnUpdate() {
    ComponentCalls::Drop(*this, ComponentCalls::Update);
}

void Component::OnLateUpdate() {
    ComponentCalls::Drop(*this, ComponentCalls::LateUpdate);
}

}  // namespace Engine
