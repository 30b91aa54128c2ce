#pragma once

#include <span>

#include "engine/animation/AnimatorController.h"

namespace Engine {

struct ParameterValue {
    bool isSet = false;
    bool isTrigger = false;
    /// A bit for each layer that has used this trigger in the current frame. Every layer may use it once.
    std::uint32_t usedBy = 0;
};

/// Runs one layer's state machine. It steps from one event or transition to the next, so the length of the frames has
/// no bearing on what happens.
class LayerPlayer {
public:
    LayerPlayer(const AnimatorLayer& layer, std::size_t index) : _layer(&layer), _bit(1u << index) {}

    const AnimatorLayer::State& State() const { return _layer->states[_state]; }
    /// How far the current pass of the clip has come, from 0 to 1.
    float Progress() const { return _progress; }

    void Rewind() { Enter(0); }
    /// Uses up `seconds` as far as the next event and returns that; null once they are spent.
    const AnimationEvent* Advance(float& seconds, std::span<ParameterValue> parameters);
    /// The fade of the last transition since the previous call.
    std::optional<float> TakeFade() { return std::exchange(_fade, std::nullopt); }

private:
    void Enter(std::size_t state);
    bool IsOpen(const AnimatorTransition& transition, std::span<const ParameterValue> parameters) const;
    bool TakeTransition(std::span<ParameterValue> parameters);
    float NextStop(std::span<const ParameterValue> parameters) const;

    const AnimatorLayer* _layer;
    std::uint32_t _bit;
    std::size_t _state = 0;
    float _progress = 0.f;
    bool _hasLooped = false;
    std::size_t _nextEvent = 0;
    /// Transitions taken since time last passed, so that a ring of them cannot run for ever.
    std::size_t _instantTransitions = 0;
    std::optional<float> _fade;
};

}  // namespace Engine
