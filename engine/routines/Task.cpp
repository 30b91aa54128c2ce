/*
 * Holds a task's outcome and tells the waiters, inside the call to Finish.
 */
#include "engine/routines/Task.h"

#include <utility>

#include "engine/core/EngineLog.h"

namespace Engine::Detail {

TaskStateBase::~TaskStateBase() {
    // An exception counts as seen once ThrowUnlessSucceeded has passed it on.
    if (!_exception || _observed) return;
    try {
        std::rethrow_exception(_exception);
    } catch (const TaskCanceled&) {
        return;
    } catch (...) {
        EngineLog::CurrentException("Task");
    }
}

void TaskStateBase::Finish(std::exception_ptr exception) {
    // Only the first outcome counts, so a late cancellation changes nothing.
    if (std::exchange(_done, true)) return;
    _exception = std::move(exception);
    for (const auto& continuation : std::exchange(_continuations, {})) continuation();
}

void TaskStateBase::WhenDone(std::function<void()> continuation) {
    if (_done) {
        continuation();
    } else {
        _continuations.push_back(std::move(continuation));
    }
}

// Call this only before the task is done, or the continuation never runs.
void TaskStateBase::Await(Flow& flow, std::coroutine_handle<> coroutine) {
    flow.Suspend(coroutine, Wait(Wait::Kind::Signal));
    // Held weakly, since the flow may be gone by then.
    _continuations.emplace_back([waiter = flow.weak_from_this()] {
        if (const auto alive = waiter.lock()) alive->Resume();
    });
}

void TaskStateBase::ThrowUnlessSucceeded() {
    if (!_done) throw std::logic_error("The task is not done yet");
    _observed = true;
    if (_exception) std::rethrow_exception(_exception);
}

void CancelLater(std::shared_ptr<TaskStateBase> state) {
    // Finishing at once would resume waiters in the middle of the coroutine's destruction.
    MainThread::Post([state = std::move(state)] { state->Finish(std::make_exception_ptr(TaskCanceled())); });
}

}  // namespace Engine::Detail
