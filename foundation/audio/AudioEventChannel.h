#pragma once

#include "foundation/audio/AudioConfig.h"
#include "foundation/audio/AudioInfo.h"

namespace HarnodLib {

/// Names a playing sound.
using AudioKey = std::optional<std::uint32_t>;

/// Carries requests for sounds to the one audio manager that listens.
class AudioEventChannel final : public DataAsset {
public:
    /// None when nobody listens.
    AudioKey Play(Ref<AudioInfo> audioInfo, Ref<AudioConfig> config, Vec3 position) {
        AudioKey key;
        PlayEvent.Raise(audioInfo, config, position, key);
        return key;
    }
    /// Always none, to be stored in place of the key.
    AudioKey Stop(AudioKey key) {
        StopEvent.Raise(key);
        return std::nullopt;
    }
    void Finished() { FinishedEvent.Raise(); }

    /// The listener answers in the last argument.
    Event<Ref<AudioInfo>, Ref<AudioConfig>, Vec3, AudioKey&> PlayEvent;
    Event<AudioKey> StopEvent;
    Event<> FinishedEvent;
};

}  // namespace HarnodLib
