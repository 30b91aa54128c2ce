#pragma once

#include <atomic>
#include <exception>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/routines/Flow.h"

namespace Engine {

/// The outcome of a task that ended without one: its owner went first.
class TaskCanceled : public std::runtime_error {
public:
    TaskCanceled() : std::runtime_error("The task was canceled") {}
};

namespace Detail {

/// Main thread only. A failure that nobody has looked at is logged in the end.
class TaskStateBase {
public:
    ~TaskStateBase();

    bool IsDone() const { return _done; }
    void Finish(std::exception_ptr exception = nullptr);
    void WhenDone(std::function<void()> continuation);
    /// Lets the flow go on when this is done.
    void Await(Flow& flow, std::coroutine_handle<> coroutine);
    void ThrowUnlessSucceeded();

private:
    std::vector<std::function<void()>> _continuations;
    std::exception_ptr _exception;
    bool _done = false;
    bool _observed = false;
};

template <class T>
struct TaskState : TaskStateBase {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Stored> value;
};

/// Cancels the task in the next frame, when whatever is being destroyed now is out of the way.
void CancelLater(std::shared_ptr<TaskStateBase> state);

template <class T>
struct TaskReturn {
    void return_value(T value) { state->value = std::move(value); }
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};
template <>
struct TaskReturn<void> {
    void return_void() const {}
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
};

}  // namespace Detail

/// A result that arrives later, on the main thread. A coroutine that returns a task starts at once and may await
/// tasks, routines and waits. When it is a method of a `Trackable`, it ends with that object. Copies share the result,
/// and dropping them all leaves the task running.
template <class T = void>
class Task {
public:
    struct promise_type : Detail::TaskReturn<T> {
        using Handle = std::coroutine_handle<promise_type>;

        struct StartFlow : std::suspend_always {
            void await_suspend(Handle self) const {
                const auto flow = Flow::Adopt(self, self.promise().owner);
                self.promise().flow = flow.get();
                flow->Resume();
            }
        };
        struct Finish : std::suspend_always {
            void await_suspend(Handle self) const noexcept { self.promise().state->Finish(self.promise().exception); }
        };

        promise_type() = default;
        template <class Self, class... Args>
            requires std::derived_from<std::remove_cvref_t<Self>, Trackable>
        promise_type(Self& self, Args&...) : owner(self.GetLifetime()) {}
        ~promise_type() {
            if (!this->state->IsDone()) Detail::CancelLater(this->state);
        }

        Task get_return_object() { return Task(this->state); }
        StartFlow initial_suspend() const { return {}; }
        Finish final_suspend() const noexcept { return {}; }
        void unhandled_exception() { exception = std::current_exception(); }

        Lifetime owner = Lifetime::Endless();
        Flow* flow = nullptr;
        std::exception_ptr exception;
    };

    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return _state->IsDone(); }
    /// Throws what the task threw, or `std::logic_error` while it is not done.
    T Result() const {
        _state->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) return *_state->value;
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        _state->Await(*coroutine.promise().flow, coroutine);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<Detail::TaskState<T>> _state;
};

/// The producing end of a task that is completed by a callback. Copies share the task, any thread may complete it,
/// and the first outcome counts. On the main thread the waiters go on inside the call, otherwise in the next frame.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    void SetResult(typename Detail::TaskState<T>::Stored value = {}) const {
        Complete([state = _state, value = std::move(value)]() mutable {
            if (state->IsDone()) return;
            state->value = std::move(value);
            state->Finish();
        });
    }
    void SetException(std::exception_ptr exception) const {
        Complete([state = _state, exception] { state->Finish(exception); });
    }

private:
    static void Complete(std::function<void()> completion) {
        MainThread::IsCurrent() ? completion() : MainThread::Post(std::move(completion));
    }

    std::shared_ptr<Detail::TaskState<T>> _state = std::make_shared<Detail::TaskState<T>>();
};

}  // namespace Engine
