/*
 * Plays the tweens in one shared list. `Advance` adds the frame time and calls `PlayTo`; `Seek`
 * turns the time into a loop and a progress, and `Show` eases that, applies it and seeks the
 * children in turn. Whoever calls `Seek` must run the completion callback when it returns true.
 */
#include "engine/tweens/TweenState.h"

#include <limits>

#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"
#include "engine/tweens/Tweens.h"

namespace Engine {
namespace {

/// Frame times add up with rounding errors, which must not cost a tween a whole frame.
constexpr double Tolerance = 1e-5;

std::vector<std::shared_ptr<TweenState>>& Playing() {
    static std::vector<std::shared_ptr<TweenState>> playing;
    return playing;
}

}  // namespace

std::shared_ptr<TweenState> TweenState::Launch(Lifetime owner) {
    const auto& state = Playing().emplace_back(std::make_shared<TweenState>());
    state->owner = owner;
    return state;
}

double TweenState::TotalSeconds() const {
    // A delay of 1 with 3 loops of 2 seconds gives 7.
    return loops == Tween::Forever ? std::numeric_limits<double>::infinity() : delay + seconds * loops;
}

void TweenState::PlayTo(double time) {
    elapsed = time;
    if (!Seek(time)) return;
    // Set before the callback, so that a `Complete` from within it cannot run it again.
    ended = true;
    if (onComplete) onComplete();
}

bool TweenState::Seek(double time) {
    const bool atEnd = time + Tolerance >= TotalSeconds();
    const bool hasBegun = _shownTime >= 0;
    if (atEnd) time = TotalSeconds();
    // Once begun, a tween played backwards past its start stops at its starting value instead of
    // being ignored.
    if (hasBegun) time = std::max(time, delay);
    if (!IsActive() || time < delay || time == _shownTime) return false;
    _shownTime = time;
    // Emptied on first use, so later loops keep the starting value read the first time.
    if (begin) _apply = std::exchange(begin, {})();

    const double cycles = seconds > 0 ? (time - delay) / seconds : 0;
    // With a delay of 1 and 3 loops of 2 seconds, time 6 is loop 2 at progress 0.5. At time 7 the
    // division would give loop 3, so the end is taken as loop 2 at progress 1.
    const auto loop = atEnd ? loops - 1 : static_cast<std::int64_t>(cycles);
    const auto directed = [this](std::int64_t number, float progress) {
        return loopType == LoopType::Yoyo && number % 2 == 1 ? 1.f - progress : progress;
    };
    // Finishes the loop being left first, or children near its end would miss their last value and
    // callback.
    if (loop > _loop && !children.empty()) {
        Show(directed(_loop, 1.f));
        if (loopType == LoopType::Restart) Rewind();
    }
    _loop = loop;
    Show(directed(loop, atEnd ? 1.f : static_cast<float>(cycles - static_cast<double>(loop))));
    if (onUpdate && IsActive()) onUpdate();
    // `_completed` stays set until `Rewind`, so a child swinging back and forth completes once.
    // The callback above may also have ended the tween.
    return atEnd && IsActive() && !std::exchange(_completed, true);
}

void TweenState::Show(float progress) {
    const float eased = Evaluate(ease, progress);
    if (_apply) _apply(eased);

    // Where children move the same thing, the one nearest to the new position must have the last word.
    const double position = seconds * eased;
    // Take moves of one object at 0 to 1 and 1 to 2. Going back to 0.5, the second returns to its
    // start, then the first must overwrite that.
    const bool forwards = position >= _position;
    _position = position;
    for (std::size_t i = 0; i < children.size() && IsActive(); ++i) {
        // A copy, since a callback may add children and reallocate the vector.
        const Child child = children[forwards ? i : children.size() - 1 - i];
        if (child.state->Seek(position - child.start) && child.state->onComplete) child.state->onComplete();
    }
}

void TweenState::Rewind() {
    // Last to first, so that the earliest child's starting value is the one that remains.
    for (std::size_t i = children.size(); i-- > 0;) {
        TweenState& child = *children[i].state;
        if (child._apply && child.IsActive()) child._apply(0.f);
        child.Rewind();
        child._shownTime = -1;
        child._loop = 0;
        child._completed = false;
    }
    _position = 0;
}

void Tweens::Advance() {
    // Callbacks may launch tweens: those wait for the next call, and indexing survives the list's
    // growth.
    const std::size_t count = Playing().size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& tween = *Playing()[i];
        const float delta = tween.realTime ? Time::RealDelta() : Time::Delta();
        if (tween.isInSequence || tween.paused || delta == 0.f) continue;
        try {
            tween.PlayTo(tween.elapsed + delta);
        } catch (...) {
            EngineLog::CurrentException("Tween");
            tween.ended = true;
        }
    }
    std::erase_if(Playing(), [](const auto& tween) { return tween->isInSequence || !tween->IsActive(); });
}

void Tweens::KillAll() {
    Playing().clear();
}

}  // namespace Engine
