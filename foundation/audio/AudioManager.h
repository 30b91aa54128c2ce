#pragma once

#include "foundation/audio/AudioEmitter.h"
#include "foundation/audio/ChangeVolumesEventChannel.h"
#include "foundation/core/EventChannels.h"

namespace HarnodLib {

class SettingsData;

/// Plays what is asked for on the effects and the music channel, and sets the mixer's volumes. Effects come from a
/// pool of emitters that grows while many play at once and shrinks back as they end; music has one of its own.
class AudioManager final : public Component {
public:
    static void Describe(TypeBuilder<AudioManager>& type);

private:
    void OnCreate() override { _mainListener = Object().Find<AudioListener>(); }
    void OnEnable() override;
    void OnStart() override;

    AudioEmitter& MakePooledEmitter();
    void PlaySound(Ref<AudioInfo> info, Ref<AudioConfig> config, Vec3 position, AudioKey& key);
    void StopSound(AudioKey key);
    void OnSoundEnded(AudioEmitter& emitter);
    void PlayMusic(Ref<AudioInfo> info, Ref<AudioConfig> config, Vec3 position, AudioKey& key);
    void StopMusic(AudioKey key);

    void SetMasterVolume(float volume);
    void SetSoundsVolume(std::optional<float> volume, bool mute);
    void SetMusicVolume(std::optional<float> volume, bool mute);
    void SetGroupVolume(std::string_view parameter, float& stored, std::optional<float> volume, bool mute);

    Ref<SettingsData> _gameSettings;
    Template<AudioEmitter> _audioEmitterPrefab;
    std::size_t _initialPoolSize = 0;
    Ref<AudioMixer> _audioMixer;
    float _masterVolume = 1.f;
    float _sfxVolume = 1.f;
    float _musicVolume = 1.f;
    Ref<BoolEventChannel> _mainListenerChannel;
    Ref<AudioEventChannel> _sfxEventChannel;
    Ref<AudioEventChannel> _musicEventChannel;
    Ref<ChangeVolumesEventChannel> _changeVolumesEventChannel;

    std::vector<Ref<AudioEmitter>> _availableEmitters;
    std::unordered_map<std::uint32_t, Ref<AudioEmitter>> _activeEmitters;
    Ref<AudioEmitter> _musicEmitter;
    Ref<AudioListener> _mainListener;
    std::uint32_t _nextKey = 0;
};

}  // namespace HarnodLib
