#pragma once

#include "engine/routines/Routine.h"
#include "framework/services/FacadeService.h"

namespace Nembril {

/// Gives services, which are not components, the engine's callbacks, routines and delayed calls. Main thread only.
class IHostObjectService : public virtual ICoreService {
public:
    using InvocationId = std::uint64_t;
    static void Describe(TypeBuilder<IHostObjectService>& type) {
        DescribeFacadeService(type, "servicesFacade/servicesConfig/hostObjectServiceType", "Nembril.HostObjectService");
    }

    // These throw `DeadReferenceError` until the service has started.
    virtual Event<>& Update() = 0;
    virtual Event<>& LateUpdate() = 0;
    virtual Event<bool>& ApplicationPause() = 0;
    virtual Event<bool>& ApplicationFocus() = 0;
    virtual Event<>& ApplicationQuit() = 0;
    virtual Event<>& Disable() = 0;

    /// Calls back once, in the next frame at the earliest. The frame of the call counts towards the time.
    virtual InvocationId InvokeAfterRealtime(std::function<void()> callback, float seconds) = 0;
    /// The same in game time, which stands still while the time scale is 0.
    virtual InvocationId InvokeAfter(std::function<void()> callback, float seconds) = 0;
    /// Logs a warning when the call is no longer pending.
    virtual void CancelInvokeAfter(InvocationId invocation) = 0;

    /// `completed` is called when the routine has run to its end. Nothing runs while the service does not.
    virtual RoutineHandle StartRoutine(Routine routine, std::function<void()> completed = {}) = 0;
    virtual void StopRoutine(RoutineHandle routine) = 0;
};

}  // namespace Nembril
