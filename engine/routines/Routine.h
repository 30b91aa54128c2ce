#pragma once

#include <exception>
#include <utility>

#include "engine/routines/Flow.h"

namespace Engine {

/// A timed sequence, written as a coroutine. It does nothing until it is started or awaited by another routine or a
/// task. Take parameters by value, and never make a capturing lambda a routine: its captures die before it does.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) const noexcept {
                return self.promise().caller ? self.promise().caller : std::noop_coroutine();
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception();

        Flow* flow = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr exception;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return !_handle || _handle.done(); }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) const {
        _handle.promise().flow = caller.promise().flow;
        _handle.promise().caller = caller;
        return _handle;
    }
    void await_resume() const {
        if (_handle && _handle.promise().exception) std::rethrow_exception(_handle.promise().exception);
    }

private:
    friend class RoutineHandle;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Names a started routine. Dropping the handle leaves the routine running; awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// Runs the routine to its first wait. It ends with its owner; an exception that leaves it is logged.
    static RoutineHandle Start(Owner owner, Routine routine);

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

    Wait operator co_await() const {
        return Until([handle = *this] { return !handle.IsRunning(); });
    }

private:
    std::weak_ptr<Flow> _flow;
};

}  // namespace Engine
