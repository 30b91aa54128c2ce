/*
 * Lists the settings of a sound for the type description and copies them to a source. The two
 * lists run in parallel, so a new setting needs a line in both as well as its field.
 */
#include "foundation/audio/AudioConfig.h"

namespace HarnodLib {

void AudioConfig::Describe(TypeBuilder<AudioConfig>& type) {
    type.Field("mixerGroup", &AudioConfig::_mixerGroup)
        .Field("mute", &AudioConfig::_mute)
        .Field("priority", &AudioConfig::_priority)
        .Field("volume", &AudioConfig::_volume)
        .Field("pitch", &AudioConfig::_pitch)
        .Field("stereoPan", &AudioConfig::_stereoPan)
        .Field("spatialBlend", &AudioConfig::_spatialBlend)
        .Field("reverbZoneMix", &AudioConfig::_reverbZoneMix)
        .Field("dopplerLevel", &AudioConfig::_dopplerLevel)
        .Field("spread", &AudioConfig::_spread)
        .Field("volumeRolloff", &AudioConfig::_volumeRolloff)
        .Field("minDistance", &AudioConfig::_minDistance)
        .Field("maxDistance", &AudioConfig::_maxDistance);
}

void AudioConfig::Apply(AudioSource& source) const {
    // The whole settings are replaced, not merged. An emitter that is used again therefore keeps
    // nothing of its previous sound, such as a mute or a changed pitch.
    source.Settings() = {
        .mixerGroup = _mixerGroup,
        .mute = _mute,
        .priority = _priority,
        .volume = _volume,
        .pitch = _pitch,
        .stereoPan = _stereoPan,
        .spatialBlend = _spatialBlend,
        .reverbZoneMix = _reverbZoneMix,
        .dopplerLevel = _dopplerLevel,
        .spread = _spread,
        .rolloff = _volumeRolloff,
        .minDistance = _minDistance,
        .maxDistance = _maxDistance,
    };
}

}  // namespace HarnodLib
