#pragma once

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/types/TypeBuilder.h"

namespace Engine {

class Collider;
class SceneObject;

/// One behaviour of a scene object, which owns it.
///
/// `OnCreate` runs inside the call that creates the object, active or not, once the fields and references of all the
/// new components are set; `OnEnable` follows when every one of them has been created. The other callbacks reach a
/// component only while it is enabled and its object is active. Callbacks of one kind run by their types'
/// `CallbackOrder`, and then in the order of enabling. An exception that leaves one is logged and the frame goes on.
class Component : public Trackable {
public:
    using RootType = Component;
    static void Describe(TypeBuilder<Component>& type);

    SceneObject& Object() const { return *_object; }
    const TypeInfo& Type() const { return *_type; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _live; }

    /// Removes this component, but not its object, at the end of the frame.
    void DestroyComponent();

    /// The routine ends with this component; disabling does not stop it.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops the routine that the handle names, if any, and starts this one in its place.
    void RestartRoutine(RoutineHandle& handle, Routine routine);
    void StopAllRoutines();

    /// For physics: reports a trigger contact to every running component of the object.
    static void SendTrigger(SceneObject& object, Collider& other, bool entered);

protected:
    /// Subscribes a method or a lambda until this component is disabled. Call it from `OnEnable`.
    template <class... Args, class Listener>
    void ListenWhileEnabled(Event<Args...>& event, Listener listener) {
        if (!_enabledScope) _enabledScope = std::make_unique<Trackable>();
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            event.Subscribe(*_enabledScope,
                            [self = SelfFor(listener), listener](Args... args) { (self->*listener)(args...); });
        } else {
            event.Subscribe(*_enabledScope, std::move(listener));
        }
    }

private:
    friend class ComponentCalls;
    friend class SceneObject;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update or drawing that finds the component running.
    virtual void OnStart() {}
    // A component that does not override one of these three leaves its list at the first call and costs nothing more.
    virtual void OnPhysicsStep();
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDisable() {}
    /// References to everything that is destroyed along with this component still hold here.
    virtual void OnDestroy() {}

    template <class Member, class Self>
    Self* SelfFor(Member Self::*) {
        return static_cast<Self*>(this);
    }

    SceneObject* _object = nullptr;
    const TypeInfo* _type = nullptr;
    Subscription _enabledScope;
    std::array<int, 4> _listSlots{-1, -1, -1, -1};
    std::uint8_t _unusedCallbacks = 0;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _destroying = false;
};

}  // namespace Engine
