/*
 * Starts routines as flows of their own and decides where their exceptions go; the handle holds
 * the flow weakly.
 */
#include "engine/routines/Routine.h"

#include "engine/core/EngineLog.h"

namespace Engine {

void Routine::promise_type::unhandled_exception() {
    if (caller) {
        // Thrown again in the caller by await_resume.
        exception = std::current_exception();
    } else {
        EngineLog::CurrentException("Routine");
    }
}

RoutineHandle RoutineHandle::Start(Owner owner, Routine routine) {
    RoutineHandle handle;
    if (!routine._handle) return handle;
    // Taken out of the routine, whose destructor would otherwise destroy the coroutine that the
    // flow now owns.
    const Routine::Handle coroutine = std::exchange(routine._handle, {});
    const auto flow = Flow::Adopt(coroutine, owner.lifetime);
    // Must precede Resume, as each wait finds its flow here.
    coroutine.promise().flow = flow.get();
    handle._flow = flow;
    flow->Resume();
    return handle;
}

bool RoutineHandle::IsRunning() const {
    const auto flow = _flow.lock();
    return flow && flow->IsActive();
}

void RoutineHandle::Stop() {
    if (const auto flow = std::exchange(_flow, {}).lock()) flow->Stop();
}

}  // namespace Engine
