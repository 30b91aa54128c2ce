/*
 * Declares the component that receives the engine's callbacks and the service that offers them to
 * code outside the scene. The engine calls HostComponent's overrides, which raise its events; the
 * service hands out references to those same events and starts its routines on the same component.
 * Everything therefore depends on `host`, which exists only between OnInitialize and
 * OnDeinitialize.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/host/IHostObjectService.h"
#include "framework/services/CoreService.h"

namespace Nembril {

/// Turns the engine's callbacks into events, and runs what other threads have queued for the main one.
class HostComponent final : public Component {
public:
    Event<> UpdateEvent;
    Event<> LateUpdateEvent;
    Event<bool> ApplicationPauseEvent;
    Event<bool> ApplicationFocusEvent;
    Event<> ApplicationQuitEvent;
    Event<> DisableEvent;

private:
    void OnUpdate() override;
    void OnLateUpdate() override { LateUpdateEvent.Raise(); }
    void OnApplicationPause(bool paused) override { ApplicationPauseEvent.Raise(paused); }
    void OnApplicationFocus(bool focused) override { ApplicationFocusEvent.Raise(focused); }
    void OnApplicationQuit() override { ApplicationQuitEvent.Raise(); }
    void OnDisable() override { DisableEvent.Raise(); }
};

/// Keeps one lasting scene object, "HostObject", from its start to its stop.
class HostObjectService final : public CoreService, public IHostObjectService {
public:
    static void Describe(TypeBuilder<HostObjectService>& type);

    HostObjectService();
    ~HostObjectService() override;

    // These references point into the current HostComponent and must not be kept past a stop. A
    // restart makes a new component with empty events, so listeners have to subscribe again.
    Event<>& Update() override { return host->UpdateEvent; }
    Event<>& LateUpdate() override { return host->LateUpdateEvent; }
    Event<bool>& ApplicationPause() override { return host->ApplicationPauseEvent; }
    Event<bool>& ApplicationFocus() override { return host->ApplicationFocusEvent; }
    Event<>& ApplicationQuit() override { return host->ApplicationQuitEvent; }
    Event<>& Disable() override { return host->DisableEvent; }

    InvocationId InvokeAfterRealtime(std::function<void()> callback, float seconds) override;
    InvocationId InvokeAfter(std::function<void()> callback, float seconds) override;
    void CancelInvokeAfter(InvocationId invocation) override;

    RoutineHandle StartRoutine(Routine routine, std::function<void()> completed = {}) override;
    void StopRoutine(RoutineHandle routine) override { routine.Stop(); }

private:
    void OnInitialize() override;
    void OnDeinitialize() override;
    InvocationId Schedule(std::function<void()> callback, Routine delay);

    // Null before the start and after the stop.
    Ref<HostComponent> host;
    // Holds only pending calls: an entry leaves when its call fires, is cancelled or the service
    // stops.
    std::map<InvocationId, RoutineHandle> delayedCalls;
    // Not reset by a stop, so an identifier from before it cannot cancel a later call.
    InvocationId lastInvocation = 0;
};

}  // namespace Nembril
