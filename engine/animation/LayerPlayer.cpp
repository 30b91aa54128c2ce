/*
 * Steps a layer through its clip, stopping at each event and each transition that falls due.
 * Advance hands out one event at a time and lowers the caller's `seconds`, so it has to be called
 * again with the same variable until it returns null. Used triggers are marked in the shared
 * parameters, one bit for each layer.
 */
#include "engine/animation/LayerPlayer.h"

namespace Engine {

// Also begins the next pass of a looping clip; Advance then sets `_hasLooped` again.
void LayerPlayer::Enter(std::size_t state) {
    _state = state;
    _progress = 0.f;
    _hasLooped = false;
    _nextEvent = 0;
}

const AnimationEvent* LayerPlayer::Advance(float& seconds, std::span<ParameterValue> parameters) {
    for (;;) {
        const AnimationClip* clip = State().clip.Get();
        // Events go before transitions, so one at the very point where the state is left still
        // fires. They must be sorted by `at`, as only the next one is looked at.
        if (clip && _nextEvent < clip->events.size() && clip->events[_nextEvent].at <= _progress) {
            return &clip->events[_nextEvent++];
        }
        // With 3 states, at most 4 transitions run before time has to pass.
        if (_instantTransitions <= _layer->states.size() && TakeTransition(parameters)) continue;
        _instantTransitions = 0;
        if (!clip || seconds <= 0.f || (_progress >= 1.f && !clip->loop)) return nullptr;

        if (_progress >= 1.f) {
            Enter(_state);
            _hasLooped = true;
        }
        const float stop = NextStop(parameters);
        // With a clip of 2 seconds at 0.25 and a stop at 0.5, 0.5 seconds are needed. Given 0.8,
        // progress lands exactly on 0.5 and 0.3 remain; given 0.2, it reaches 0.35 and none
        // remain.
        const float needed = std::max(stop - _progress, 0.f) * clip->length;
        _progress = needed <= seconds ? stop : std::min(_progress + seconds / clip->length, stop);
        seconds = std::max(seconds - needed, 0.f);
    }
}

bool LayerPlayer::IsOpen(const AnimatorTransition& transition, std::span<const ParameterValue> parameters) const {
    // A transition from any state leaves out its own target, or it would enter that state over and
    // over.
    const bool leadsFromHere =
        transition.sources.empty() ? transition.target != _state : std::ranges::count(transition.sources, _state) > 0;
    return leadsFromHere && std::ranges::all_of(transition.conditions, [&](AnimatorTransition::Condition condition) {
               const ParameterValue& parameter = parameters[condition.parameter];
               return (parameter.isSet && (parameter.usedBy & _bit) == 0) == condition.value;
           });
}

bool LayerPlayer::TakeTransition(std::span<ParameterValue> parameters) {
    for (const AnimatorTransition& transition : _layer->transitions) {
        // A finished pass counts as having reached any `after`, and a state without a clip has no
        // progress to wait for.
        const bool isDue = !State().clip || _hasLooped || _progress >= transition.after.value_or(0.f);
        if (!isDue || !IsOpen(transition, parameters)) continue;
        for (const auto [index, value] : transition.conditions) {
            if (value && parameters[index].isTrigger) parameters[index].usedBy |= _bit;
        }
        Enter(transition.target);
        _fade = transition.fade;
        ++_instantTransitions;
        return true;
    }
    return false;
}

float LayerPlayer::NextStop(std::span<const ParameterValue> parameters) const {
    const auto& events = State().clip->events;
    float stop = _nextEvent < events.size() ? events[_nextEvent].at : 1.f;
    for (const AnimatorTransition& transition : _layer->transitions) {
        // An empty `after` compares as less than any number, so transitions without one set no
        // stop.
        if (transition.after > _progress && IsOpen(transition, parameters)) stop = std::min(stop, *transition.after);
    }
    return stop;
}

}  // namespace Engine
