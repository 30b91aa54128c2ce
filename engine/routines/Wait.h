#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace Engine {

class Flow;

/// Something that a routine or a task can `co_await`. Each wait lasts at least until the next frame, except for
/// `EndOfFrame` and an `Until` whose condition already holds.
class Wait {
public:
    enum class Kind { Frame, GameTime, RealTime, EndOfFrame, Condition, Signal };

    explicit Wait(Kind kind = Kind::Frame, double seconds = 0, std::function<bool()> condition = {})
        : _kind(kind), _seconds(seconds), _condition(std::move(condition)) {}

    bool await_ready() const { return _kind == Kind::Condition && _condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        Suspend(*coroutine.promise().flow, coroutine);
    }
    void await_resume() const {}

private:
    friend class Flow;

    void Suspend(Flow& flow, std::coroutine_handle<> coroutine) const;

    Kind _kind;
    double _seconds;
    std::function<bool()> _condition;
};

inline Wait NextFrame() {
    return Wait(Wait::Kind::Frame);
}
/// Game time: stands still while the time scale is 0.
inline Wait Seconds(double seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}
inline Wait RealSeconds(double seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}
/// After drawing and before destruction.
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
/// Asks the condition at once and then every frame.
inline Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

/// Base of a wait with a rule of its own, which can be kept, passed around and awaited like any other.
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool KeepWaiting() = 0;

    Wait operator co_await() {
        return Until([this] { return !KeepWaiting(); });
    }
};

}  // namespace Engine
