/*
 * Holds the playback settings that sounds can share, with a default for each, and hands them to a
 * source through `Apply`, which leaves the asset itself unchanged.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "foundation/Foundation.h"

namespace HarnodLib {

/// How to play a sound.
class AudioConfig final : public DataAsset {
public:
    static void Describe(TypeBuilder<AudioConfig>& type);

    void Apply(AudioSource& source) const;

private:
    // May stay unset, as the description does not mark it required.
    Ref<AudioMixerGroup> _mixerGroup;
    bool _mute = false;
    int _priority = 128;
    float _volume = 1.f;
    float _pitch = 1.f;
    float _stereoPan = 0.f;
    float _spatialBlend = 1.f;
    float _reverbZoneMix = 1.f;
    float _dopplerLevel = 1.f;
    int _spread = 0;
    AudioRolloff _volumeRolloff = AudioRolloff::Logarithmic;
    float _minDistance = 0.1f;
    float _maxDistance = 50.f;
};

namespace AudioSourceExtensions {

inline void ApplyConfig(AudioSource& source, const AudioConfig& config) {
    config.Apply(source);
}

}  // namespace AudioSourceExtensions
}  // namespace HarnodLib
