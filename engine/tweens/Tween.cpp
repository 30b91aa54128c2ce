/*
 * Turns calls on a handle into writes to the shared `TweenState`, which `Tweens::Advance` reads
 * when it next plays. Setters return a handle to the same state, so calls can be chained. A
 * sequence fixes start times when a tween is added, so set a child's delay and loops before that.
 */
#include "engine/tweens/Tween.h"

#include "engine/tweens/TweenState.h"
#include "engine/tweens/Tweens.h"

namespace Engine {
namespace {

// When the state is gone, nothing is written and the returned handle is empty, so the rest of a
// chain does nothing either.
template <class Field, class Given>
Tween With(const std::weak_ptr<TweenState>& handle, Field TweenState::* field, Given&& value) {
    const auto state = handle.lock();
    if (state) (*state).*field = std::forward<Given>(value);
    return Tween(state);
}

void Insert(TweenState& sequence, double start, const std::shared_ptr<TweenState>& tween) {
    if (!tween) return;
    // Its length is infinite, so whatever is appended next would start at infinity.
    if (tween->loops == Tween::Forever) throw std::logic_error("An endless tween cannot be part of a sequence");
    // From here on the sequence's pointer keeps the tween alive, as `Advance` skips it and drops
    // it from its list.
    tween->isInSequence = true;
    sequence.children.push_back({start, tween});
    // A short tween joined to a long one must not shorten the line: 0.5 seconds joined at 0 leaves
    // a line of 2 at 2.
    sequence.seconds = std::max(sequence.seconds, start + tween->TotalSeconds());
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return With(_state, &TweenState::ease, ease);
}

Tween Tween::SetLoops(int count, LoopType type) const {
    With(_state, &TweenState::loopType, type);
    // Zero counts as one loop.
    return With(_state, &TweenState::loops, count < 0 ? Forever : std::max(count, 1));
}

Tween Tween::SetDelay(float seconds) const {
    return With(_state, &TweenState::delay, std::max(0.f, seconds));
}

Tween Tween::UseRealTime() const {
    return With(_state, &TweenState::realTime, true);
}

Tween Tween::EndWith(Owner owner) const {
    return With(_state, &TweenState::secondOwner, owner.lifetime);
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With(_state, &TweenState::onUpdate, std::move(callback));
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With(_state, &TweenState::onComplete, std::move(callback));
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

void Tween::Kill() const {
    With(_state, &TweenState::ended, true);
}

void Tween::Complete() const {
    const auto state = _state.lock();
    if (state && state->loops != Forever) state->PlayTo(state->TotalSeconds());
}

void Tween::Pause() const {
    With(_state, &TweenState::paused, true);
}

void Tween::Play() const {
    With(_state, &TweenState::paused, false);
}

Sequence::Sequence(Owner owner) : Tween(TweenState::Launch(owner.lifetime)) {
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
    // After appending 1 and 2 seconds, the starts are 0 and 1 and the line is 3 long; a `Join`
    // then starts at 1.
    if (const auto state = _state.lock()) state->lastAppendedAt = state->seconds;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    if (const auto state = _state.lock()) Insert(*state, state->lastAppendedAt, tween._state.lock());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Append(Tweens::Custom(Lifetime::Endless(), seconds, {}));
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // Having no length, it completes as soon as the line reaches its start.
    return Append(Tweens::Custom(Lifetime::Endless(), 0.f, {}).OnComplete(std::move(callback)));
}

}  // namespace Engine
