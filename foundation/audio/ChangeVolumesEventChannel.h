#pragma once

#include "foundation/Foundation.h"

namespace HarnodLib {

/// Carries volume changes, from 0 to 1, to the audio manager. Without a volume, `mute` silences or restores.
class ChangeVolumesEventChannel final : public DataAsset {
public:
    void ChangeMasterVolume(float volume) { MasterVolumeChanged.Raise(volume); }
    void ChangeSoundsVolume(std::optional<float> volume, bool mute) { SoundsVolumeChanged.Raise(volume, mute); }
    void ChangeMusicVolume(std::optional<float> volume, bool mute) { MusicVolumeChanged.Raise(volume, mute); }

    Event<float> MasterVolumeChanged;
    Event<std::optional<float>, bool> SoundsVolumeChanged;
    Event<std::optional<float>, bool> MusicVolumeChanged;
};

}  // namespace HarnodLib
