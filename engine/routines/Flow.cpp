/*
 * Keeps the list of flows and resumes those whose wait is over, in one pass for ordinary waits and
 * one for the end of the frame. A coroutine that waits reaches Suspend, which records what IsDue
 * later checks. Stop may be called at any time, even by the running coroutine, whose destruction
 * then falls to Resume.
 */
#include "engine/routines/Flow.h"

#include <utility>
#include <vector>

#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

/// Frame times add up with rounding errors, which must not cost a wait a whole frame.
constexpr double Tolerance = 1e-6;

/// In the order in which they were started. Ended ones stay until the end of the frame.
std::vector<std::shared_ptr<Flow>>& Flows() {
    // Never deleted, so no coroutine is destroyed along with the statics at exit.
    static auto* const flows = new std::vector<std::shared_ptr<Flow>>;
    return *flows;
}

/// Visits the flows that exist now; the visitor may start more.
template <class Visitor>
void ForEachFlow(Visitor visit) {
    const std::size_t count = Flows().size();
    // Goes by index because a visit may grow the list and move its elements; the second bound
    // covers a visit that calls StopAll.
    for (std::size_t i = 0; i < count && i < Flows().size(); ++i) visit(*Flows()[i]);
}

}  // namespace

void Wait::Suspend(Flow& flow, std::coroutine_handle<> coroutine) const {
    flow.Suspend(coroutine, *this);
}

std::shared_ptr<Flow> Flow::Adopt(std::coroutine_handle<> root, Lifetime owner) {
    return Flows().emplace_back(std::make_shared<Flow>(root, owner));
}

void Flow::ResumeDue() {
    ResumeWhere(false);
}

void Flow::ResumeAtEndOfFrame() {
    ResumeWhere(true);
    std::erase_if(Flows(), [](const auto& flow) { return !flow->_root; });
}

void Flow::ResumeWhere(bool endOfFrame) {
    ForEachFlow([endOfFrame](Flow& flow) {
        try {
            // Resume does not run an inactive flow but destroys its coroutine.
            if (!flow.IsActive() || flow.IsDue(endOfFrame)) flow.Resume();
        } catch (...) {
            EngineLog::CurrentException("Condition of a wait");
            flow.Stop();
        }
    });
}

void Flow::StopAllOf(const Lifetime& owner) {
    ForEachFlow([&](Flow& flow) {
        if (flow._owner == owner) flow.Stop();
    });
}

void Flow::StopOrphans() {
    ForEachFlow([](Flow& flow) {
        if (!flow._owner.IsAlive()) flow.Stop();
    });
}

void Flow::StopAll() {
    while (!Flows().empty()) {
        // Destructors may start new flows, so this repeats until none are left.
        for (const auto& flow : std::exchange(Flows(), {})) flow->Stop();
    }
}

void Flow::Suspend(std::coroutine_handle<> current, const Wait& wait) {
    _current = current;
    _wait = wait;
    _wakeTime = wait._seconds + (wait._kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now());
    _suspendedInFrame = Time::FrameCount();
}

bool Flow::IsDue(bool endOfFrame) const {
    // Comes before the frame check, so this wait can end in the frame it began.
    if (endOfFrame) return _wait._kind == Wait::Kind::EndOfFrame;
    if (_suspendedInFrame == Time::FrameCount()) return false;
    switch (_wait._kind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::GameTime: return Time::Now() + Tolerance >= _wakeTime;
        case Wait::Kind::RealTime: return Time::RealNow() + Tolerance >= _wakeTime;
        case Wait::Kind::Condition: return _wait._condition();
        case Wait::Kind::EndOfFrame:
        case Wait::Kind::Signal: return false;
    }
    return false;
}

void Flow::Resume() {
    // The coroutine may call StopAll, which drops the list's reference.
    const auto keepAlive = shared_from_this();
    if (IsActive()) {
        _running = true;
        _current.resume();
        _running = false;
    }
    if (!IsActive() || _root.done()) Stop();
}

void Flow::Stop() {
    _stopped = true;
    // Emptied first, so that a destructor in the coroutine that calls Stop again finds nothing to
    // destroy.
    if (_root && !_running) std::exchange(_root, {}).destroy();
}

}  // namespace Engine
