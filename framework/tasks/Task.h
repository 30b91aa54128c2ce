#pragma once

namespace Nembril::Tasks {

/// One job for a `Worker`. Once executed it ends by `Success`, `Fail` or `Abort`, at once or frames later.
class Task {
public:
    enum class State { Idle = 0, Running = 1, Succeded = 2, Failed = 3, Aborted = 4 };

    virtual ~Task() = default;

    State CurrentState() const { return state; }
    bool IsFinished() const { return state > State::Running; }

    virtual void Execute() { state = State::Running; }
    virtual void Abort() { state = State::Aborted; }
    /// A task that is not valid when its turn comes is aborted.
    virtual bool IsValidTask() const { return true; }
    /// Whether this task and the one just before it would undo each other.
    virtual bool WouldCancel(const Task& task) const = 0;
    virtual bool IsTheSameAs(const Task& task) const = 0;

    void Success() { state = State::Succeded; }
    void Fail() { state = State::Failed; }

private:
    State state = State::Idle;
};

}  // namespace Nembril::Tasks
