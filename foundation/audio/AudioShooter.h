#pragma once

#include "foundation/audio/AudioEventChannel.h"

namespace HarnodLib {

/// Plays one sound at its own position, on its first frame or when told, and can stop it again.
class AudioShooter final : public Component {
public:
    static void Describe(TypeBuilder<AudioShooter>& type) {
        type.Field("audioConfig", &AudioShooter::_audioConfig, Required{})
            .Field("audioChannel", &AudioShooter::_audioChannel, Required{})
            .Field("audioInfo", &AudioShooter::_audioInfo, Required{})
            .Field("playOnStart", &AudioShooter::_playOnStart)
            .Method("Play", &AudioShooter::Play)
            .Method("Stop", &AudioShooter::Stop);
    }

    void Play() { _emitterKey = _audioChannel->Play(_audioInfo, _audioConfig, Object().Position()); }
    void Stop() { _emitterKey = _audioChannel->Stop(_emitterKey); }

private:
    void OnStart() override {
        if (_playOnStart) Play();
    }

    Ref<AudioConfig> _audioConfig;
    Ref<AudioEventChannel> _audioChannel;
    Ref<AudioInfo> _audioInfo;
    bool _playOnStart = false;
    AudioKey _emitterKey;
};

}  // namespace HarnodLib
