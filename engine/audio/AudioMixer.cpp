/*
 * Works out the volume of sound groups and finds a group by its parameter name.
 */
#include "engine/audio/AudioMixer.h"

namespace Engine {

void AudioMixerGroup::Describe(TypeBuilder<AudioMixerGroup>& type) {
    type.Field("parent", &AudioMixerGroup::_parent).Field("volumeParameter", &AudioMixerGroup::_volumeParameter);
}

float AudioMixerGroup::Gain() const {
    // -20 decibels give a factor of 0.1; under a parent also at -20 the result is 0.01. The
    // parents must not form a ring, or this would never return.
    const float own = _decibels > -80.f ? std::pow(10.f, _decibels / 20.f) : 0.f;
    return _parent ? own * _parent->Gain() : own;
}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) {
    type.Field("groups", &AudioMixer::_groups);
}

// If several groups share a parameter name, the first one answers.
AudioMixerGroup& AudioMixer::GroupOf(std::string_view parameter) const {
    for (const auto& group : _groups) {
        if (group->_volumeParameter == parameter) return *group;
    }
    throw std::invalid_argument(fmt::format("The mixer '{}' has no parameter '{}'", Name(), parameter));
}

}  // namespace Engine
