#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace Engine {

/// Makes the engine's calls into components, and keeps the ordered lists of those that want each frame callback.
class ComponentCalls {
public:
    enum List : std::uint8_t { Start, PhysicsStep, Update, LateUpdate };

    /// Creates and then enables components that came into being together.
    static void Awaken(std::vector<Component*> components);
    /// Enables or disables components whose own or whose object's switch may have changed.
    static void Refresh(std::vector<Component*> components);
    /// Disables and then notifies components that are being destroyed together. False when all were retired before.
    static bool Retire(std::vector<Component*> components);
    /// Makes the references to a retired component false.
    static void End(Component& component) { component.EndLifetime(); }

    static void RunStarts();
    static void RunPhysicsSteps();
    static void RunUpdates();
    static void RunLateUpdates();
    static void SendPause(bool paused);
    static void SendFocus(bool focused);
    static void SendQuit();
    static void SendTrigger(SceneObject& object, Collider& other, bool entered);

    /// Takes the component off one list for good.
    static void Drop(Component& component, List list);
    /// Logs the exception that is being handled as this component's.
    static void LogException(const Component& component);

private:
    struct Queue;

    static Queue& QueueOf(List list);
    static void Join(Component& component, List list);
    static void Leave(Component& component, List list);
    static void JoinFrameLists(Component& component);
    static void RefreshOne(Component& component);
    template <class Call>
    static void Run(List list, Call call);
    template <class Call>
    static void Broadcast(Call call);
};

}  // namespace Engine
