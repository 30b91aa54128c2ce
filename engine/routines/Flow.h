#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/routines/Wait.h"

namespace Engine {

/// One running routine or task, with the routines nested in it: the machinery under `Routine` and `Task`.
/// It owns the outermost coroutine, and destroys that when it ends, is stopped or loses its owner, but never while
/// the coroutine is running.
class Flow : public std::enable_shared_from_this<Flow> {
public:
    /// Takes over a suspended coroutine, which runs with the first `Resume`.
    static std::shared_ptr<Flow> Adopt(std::coroutine_handle<> root, Lifetime owner);

    static void ResumeDue();
    static void ResumeAtEndOfFrame();
    static void StopAllOf(const Lifetime& owner);
    /// Destroys the coroutines whose owners have ended.
    static void StopOrphans();
    static void StopAll();

    Flow(std::coroutine_handle<> root, Lifetime owner) : _root(root), _current(root), _owner(owner) {}

    bool IsActive() const { return _root && !_stopped && _owner.IsAlive(); }
    void Suspend(std::coroutine_handle<> current, const Wait& wait);
    void Resume();
    void Stop();

private:
    static void ResumeWhere(bool endOfFrame);
    bool IsDue(bool endOfFrame) const;

    std::coroutine_handle<> _root;
    std::coroutine_handle<> _current;
    Lifetime _owner;
    Wait _wait{Wait::Kind::Signal};
    double _wakeTime = 0;
    std::uint64_t _suspendedInFrame = 0;
    bool _running = false;
    bool _stopped = false;
};

}  // namespace Engine
