/*
 * Decides when a component is live and delivers its callbacks, logging what they throw.
 * `RefreshOne` compares a component's switches with `_live` and moves it on or off four shared
 * queues, one per `List` value. A component waits on the Start queue first and joins the frame
 * queues when `RunStarts` reaches it. `Run` walks a queue that callbacks may change meanwhile.
 */
#include "engine/scene/ComponentCalls.h"

#include "engine/core/EngineLog.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

void SortByCallbackOrder(std::vector<Component*>& components) {
    const auto order = [](const Component* component) { return component->Type().callbackOrder; };
    // A stable sort keeps the order of enabling among equals: orders 0, 5, 0 become 0, 0, 5 with
    // the first 0 still in front.
    if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
}

template <class Call>
void Guarded(Component& component, Call call) {
    try {
        call(component);
    } catch (...) {
        ComponentCalls::LogException(component);
    }
}

}  // namespace

/// Changes leave holes and append, so that they are safe in the middle of a run; the next run tidies up first.
struct ComponentCalls::Queue {
    std::vector<Component*> components;
    bool isTidy = true;
};

ComponentCalls::Queue& ComponentCalls::QueueOf(List list) {
    static std::array<Queue, 4> queues;
    return queues[list];
}

void ComponentCalls::Join(Component& component, List list) {
    // A set bit marks an unused callback: `Update` is 2, so its mask is 4. A slot of 0 or more
    // means listed already.
    if (component._unusedCallbacks & 1 << list || component._listSlots[list] >= 0) return;
    Queue& queue = QueueOf(list);
    component._listSlots[list] = static_cast<int>(queue.components.size());
    queue.components.push_back(&component);
    queue.isTidy = false;
}

void ComponentCalls::Leave(Component& component, List list) {
    const int slot = std::exchange(component._listSlots[list], -1);
    if (slot < 0) return;
    // A hole instead of an erasure keeps the other slots, and the index of a run in progress,
    // valid.
    QueueOf(list).components[slot] = nullptr;
    QueueOf(list).isTidy = false;
}

void ComponentCalls::Drop(Component& component, List list) {
    component._unusedCallbacks |= 1 << list;
    Leave(component, list);
}

void ComponentCalls::JoinFrameLists(Component& component) {
    for (const List list : {PhysicsStep, Update, LateUpdate}) Join(component, list);
}

template <class Call>
void ComponentCalls::Run(List list, Call call) {
    Queue& queue = QueueOf(list);
    if (!std::exchange(queue.isTidy, true)) {
        // Holes go first, since sorting reads the type of each entry.
        std::erase(queue.components, nullptr);
        SortByCallbackOrder(queue.components);
        int slot = 0;
        for (Component* component : queue.components) component->_listSlots[list] = slot++;
    }
    // Components that join during the loop land beyond `count` and wait for the next run. A run
    // must not start inside another on the same list, as tidying would shift entries under the
    // outer loop.
    const std::size_t count = queue.components.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = queue.components[i]) Guarded(*component, call);
    }
}

template <class Call>
void ComponentCalls::Broadcast(Call call) {
    auto components = Scene::FindAll<Component>();
    SortByCallbackOrder(components);
    for (Component* component : components) {
        if (component->_live) Guarded(*component, call);
    }
}

void ComponentCalls::RefreshOne(Component& component) {
    const bool live =
        component._created && !component._destroying && component._enabled && component._object->IsActive();
    // `_live` changes before the callbacks, and the lists before `OnEnable`, so a component that
    // disables itself there is taken off again by a nested call.
    if (live == std::exchange(component._live, live)) return;
    if (live) {
        const bool hasStarted = component._unusedCallbacks & 1 << Start;
        hasStarted ? JoinFrameLists(component) : Join(component, Start);
        Guarded(component, [](Component& self) { self.OnEnable(); });
    } else {
        for (const List list : {Start, PhysicsStep, Update, LateUpdate}) Leave(component, list);
        // Subscriptions from `ListenWhileEnabled` end first, so an event raised in `OnDisable`
        // does not come back through them.
        component._enabledScope.reset();
        Guarded(component, [](Component& self) { self.OnDisable(); });
    }
}

void ComponentCalls::Awaken(std::vector<Component*> components) {
    SortByCallbackOrder(components);
    for (Component* component : components) Guarded(*component, [](Component& self) { self.OnCreate(); });
    // Set after the whole batch has run `OnCreate`, so none of it is enabled early. A component
    // whose `OnCreate` threw still counts as created.
    for (Component* component : components) component->_created = true;
    for (Component* component : components) RefreshOne(*component);
}

void ComponentCalls::Refresh(std::vector<Component*> components) {
    SortByCallbackOrder(components);
    for (Component* component : components) RefreshOne(*component);
}

bool ComponentCalls::Retire(std::vector<Component*> components) {
    // With the mark set, `RefreshOne` finds the component not live and disables it.
    std::erase_if(components, [](Component* component) { return std::exchange(component->_destroying, true); });
    SortByCallbackOrder(components);
    for (Component* component : components) RefreshOne(*component);
    for (Component* component : components) {
        if (component->_created) Guarded(*component, [](Component& self) { self.OnDestroy(); });
    }
    return !components.empty();
}

void ComponentCalls::RunStarts() {
    // `Drop` leaves a hole, so even a single component takes a second round, which clears the
    // list. Components that an `OnStart` creates are started in such rounds too.
    while (!QueueOf(Start).components.empty()) {
        Run(Start, [](Component& component) {
            // Both steps precede `OnStart`: if it throws it is not repeated, and if it disables
            // the component, the lists just joined are left again.
            Drop(component, Start);
            JoinFrameLists(component);
            component.OnStart();
        });
    }
}

void ComponentCalls::RunPhysicsSteps() {
    Run(PhysicsStep, [](Component& component) { component.OnPhysicsStep(); });
}

void ComponentCalls::RunUpdates() {
    Run(Update, [](Component& component) { component.OnUpdate(); });
}

void ComponentCalls::RunLateUpdates() {
    Run(LateUpdate, [](Component& component) { component.OnLateUpdate(); });
}

void ComponentCalls::SendPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void ComponentCalls::SendFocus(bool focused) {
    Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void ComponentCalls::SendQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void ComponentCalls::SendTrigger(SceneObject& object, Collider& other, bool entered) {
    // Counted beforehand, so components that a callback adds do not hear of this contact.
    const std::size_t count = object.Components().size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *object.Components()[i];
        if (!component._live) continue;
        Guarded(component, [&](Component& self) { entered ? self.OnTriggerEnter(other) : self.OnTriggerExit(other); });
    }
}

void ComponentCalls::LogException(const Component& component) {
    EngineLog::CurrentException(fmt::format("{} on '{}'", component.Type().ShortName(), component.Object().Path()));
}

}  // namespace Engine
