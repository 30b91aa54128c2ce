/*
 * Runs routines, delayed calls and engine events for services by way of a HostComponent on a
 * lasting scene object. OnInitialize makes that object and OnDeinitialize takes it down; outside
 * that span nothing can be scheduled. A delayed call is a Delay routine followed by its callback,
 * kept in `delayedCalls` until it fires or is cancelled.
 */
#include "framework/host/HostObjectService.h"

#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/log/Log.h"
#include "framework/log/config/LoggerConfiguratorService.h"
#include "framework/reflection/FormerlyKnownAsAttribute.h"
#include "framework/threads/ThreadUtility.h"

namespace Nembril {
namespace {

Routine Delay(float seconds, float (*frameDuration)()) {
    double elapsed = 0;
    do {
        // The wait comes before the test, so zero or negative seconds still cost one frame. With
        // 0.04 seconds and frames of 0.016, the sum reaches 0.048 at the third pass.
        elapsed += frameDuration();
        co_await NextFrame();
    } while (elapsed < seconds);
}

Routine RunThenCall(Routine routine, std::function<void()> completed) {
    co_await routine;
    completed();
}

}  // namespace

void HostComponent::OnUpdate() {
    // A listener that keeps failing must not hold up what other threads hand over.
    EngineLog::Guard("HostObject", [this] { UpdateEvent.Raise(); });
    ThreadUtility::InvokeAwaitingCallbacks();
}

void HostObjectService::Describe(TypeBuilder<HostObjectService>& type) {
    type.Attribute(FormerlyKnownAsAttribute{"Nembril.HostComponentService"})
        .Base<IHostObjectService>()
        .Attribute(RequiredServicesAttribute{})
        .Attribute(InitializeAfterServicesAttribute::Of<ILoggerConfiguratorService>());
}

HostObjectService::HostObjectService() {
    // Until OnInitialize there is no HostComponent to run what other threads have queued, so it is
    // done once here.
    ThreadUtility::InvokeAwaitingCallbacks();
}

HostObjectService::~HostObjectService() {
    OnDeinitialize();  // After a failed start-up nothing else stops it.
}

void HostObjectService::OnInitialize() {
    SceneObject& object = SceneObject::Create("HostObject");
    host = object.Add<HostComponent>();
    object.SurviveSceneLoads();
}

void HostObjectService::OnDeinitialize() {
    delayedCalls.clear();
    // Emptying `host` first makes a second call, as from the destructor, harmless to the object,
    // and lets StartRoutine refuse new work during the teardown.
    if (const auto stopped = std::exchange(host, nullptr)) {
        stopped->StopAllRoutines();
        stopped->Object().Destroy();
    }
}

IHostObjectService::InvocationId HostObjectService::InvokeAfterRealtime(std::function<void()> callback, float seconds) {
    return Schedule(std::move(callback), Delay(seconds, Time::RealDelta));
}

IHostObjectService::InvocationId HostObjectService::InvokeAfter(std::function<void()> callback, float seconds) {
    return Schedule(std::move(callback), Delay(seconds, Time::Delta));
}

IHostObjectService::InvocationId HostObjectService::Schedule(std::function<void()> callback, Routine delay) {
    // An identifier is returned even when nothing is scheduled; cancelling it then only logs the
    // warning.
    const InvocationId invocation = ++lastInvocation;
    if (callback && host) {
        delayedCalls[invocation] = StartRoutine(std::move(delay), [this, invocation, callback = std::move(callback)] {
            // Erased before the callback runs, so a callback that cancels its own identifier finds
            // nothing pending. Delay's wait of at least one frame ensures the entry has been
            // stored by then.
            delayedCalls.erase(invocation);
            callback();
        });
    }
    return invocation;
}

void HostObjectService::CancelInvokeAfter(InvocationId invocation) {
    if (auto pending = delayedCalls.extract(invocation)) {
        StopRoutine(pending.mapped());
    } else {
        Log::Warning("Could not find delegate. Impossible to cancel invokation.");
    }
}

RoutineHandle HostObjectService::StartRoutine(Routine routine, std::function<void()> completed) {
    if (!host) return {};
    // The handle belongs to the wrapper, so stopping it also drops `completed`.
    return host->StartRoutine(completed ? RunThenCall(std::move(routine), std::move(completed)) : std::move(routine));
}

}  // namespace Nembril
