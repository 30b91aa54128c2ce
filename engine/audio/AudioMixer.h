#pragma once

#include "engine/content/DataAsset.h"

namespace Engine {

/// Sounds that share a volume, on top of the volume of the group's parent.
class AudioMixerGroup final : public DataAsset {
public:
    static void Describe(TypeBuilder<AudioMixerGroup>& type);

    /// As a factor; -80 decibels and less are silence.
    float Gain() const;

private:
    friend class AudioMixer;

    Ref<AudioMixerGroup> _parent;
    std::string _volumeParameter;
    float _decibels = 0.f;
};

/// Offers the volumes of its groups, in decibels, under their parameter names.
class AudioMixer final : public DataAsset {
public:
    static void Describe(TypeBuilder<AudioMixer>& type);

    /// Both throw `std::invalid_argument` for a parameter that no group has.
    void SetFloat(std::string_view parameter, float decibels) { GroupOf(parameter)._decibels = decibels; }
    float GetFloat(std::string_view parameter) const { return GroupOf(parameter)._decibels; }

private:
    AudioMixerGroup& GroupOf(std::string_view parameter) const;

    std::vector<Ref<AudioMixerGroup>> _groups;
};

}  // namespace Engine
