#pragma once

#include "foundation/audio/AudioEventChannel.h"
#include "foundation/core/EventChannels.h"

namespace HarnodLib {

/// Plays the game's music as a shuffled playlist, with a random pause between the tracks.
class MusicPlayer final : public Component {
public:
    static void Describe(TypeBuilder<MusicPlayer>& type);

    void PlayMusic();
    void Stop();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnTrackFinished();
    Routine PlayAfterPause();

    bool _sequenceEnabled = false;
    float _minWaitInterval = 0.f;
    float _maxWaitInterval = 0.f;
    Ref<VoidEventChannel> _sceneReady;
    Ref<AudioEventChannel> _musicChannel;
    Ref<AudioConfig> _audioConfig;
    Ref<AudioInfo> _gameMusic;
};

}  // namespace HarnodLib
