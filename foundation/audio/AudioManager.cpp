/*
 * Answers the two audio channels and the volume channel while enabled. An effect takes an emitter
 * from `_availableEmitters`, or a new one, and is filed in `_activeEmitters` under a fresh key, by
 * which it can be stopped. When it ends or is stopped, the emitter raises `EndClipEvent`, and
 * `OnSoundEnded` puts it back or destroys it. Music bypasses the pool: its emitter is made at the
 * first request and kept, and its end is reported on the music channel.
 */
#include "foundation/audio/AudioManager.h"

#include "foundation/settings/SettingsData.h"

namespace HarnodLib {

void AudioManager::Describe(TypeBuilder<AudioManager>& type) {
    type.Field("gameSettings", &AudioManager::_gameSettings)
        .Field("audioEmitterPrefab", &AudioManager::_audioEmitterPrefab, Required{})
        .Field("initialPoolSize", &AudioManager::_initialPoolSize)
        .Field("audioMixer", &AudioManager::_audioMixer, Required{})
        .Field("masterVolume", &AudioManager::_masterVolume)
        .Field("sfxVolume", &AudioManager::_sfxVolume)
        .Field("musicVolume", &AudioManager::_musicVolume)
        .Field("mainListenerChannel", &AudioManager::_mainListenerChannel)
        .Field("sfxEventChannel", &AudioManager::_sfxEventChannel, Required{})
        .Field("musicEventChannel", &AudioManager::_musicEventChannel, Required{})
        .Field("changeVolumesEventChannel", &AudioManager::_changeVolumesEventChannel, Required{});
}

void AudioManager::OnEnable() {
    if (_mainListenerChannel) {
        ListenWhileEnabled(_mainListenerChannel->Event, [this](bool enabled) { _mainListener->SetEnabled(enabled); });
    }
    ListenWhileEnabled(_sfxEventChannel->PlayEvent, &AudioManager::PlaySound);
    ListenWhileEnabled(_sfxEventChannel->StopEvent, &AudioManager::StopSound);
    ListenWhileEnabled(_musicEventChannel->PlayEvent, &AudioManager::PlayMusic);
    ListenWhileEnabled(_musicEventChannel->StopEvent, &AudioManager::StopMusic);
    ListenWhileEnabled(_changeVolumesEventChannel->MasterVolumeChanged, &AudioManager::SetMasterVolume);
    ListenWhileEnabled(_changeVolumesEventChannel->SoundsVolumeChanged, &AudioManager::SetSoundsVolume);
    ListenWhileEnabled(_changeVolumesEventChannel->MusicVolumeChanged, &AudioManager::SetMusicVolume);
}

void AudioManager::OnStart() {
    for (std::size_t i = 0; i < _initialPoolSize; ++i) _availableEmitters.emplace_back(MakePooledEmitter());
    SetMasterVolume(_masterVolume);
    // No new volume is given, so the stored ones stay and only the mute is applied. Without a
    // settings asset nothing is muted.
    SetSoundsVolume(std::nullopt, _gameSettings && !_gameSettings->SoundsEnabled());
    SetMusicVolume(std::nullopt, _gameSettings && !_gameSettings->MusicEnabled());
}

AudioEmitter& AudioManager::MakePooledEmitter() {
    AudioEmitter& emitter = _audioEmitterPrefab.Instantiate(Object());
    emitter.EndClipEvent.Subscribe(this, &AudioManager::OnSoundEnded);
    return emitter;
}

void AudioManager::PlaySound(Ref<AudioInfo> info, Ref<AudioConfig> config, Vec3 position, AudioKey& key) {
    // The caller's key stays as it was, so a request through the channel returns none.
    if (!info || !config) return;
    // The key belongs to the sound, not to the emitter, so that a late stop for an ended sound
    // does not hit the next one on the same emitter.
    key = _nextKey++;
    if (_availableEmitters.empty()) _availableEmitters.emplace_back(MakePooledEmitter());
    const Ref<AudioEmitter> emitter = _availableEmitters.back();
    _availableEmitters.pop_back();
    // A slowed-down sound outlasts its clip's length; the emitter would ignore this request and never come back.
    emitter->Silence();
    emitter->Play(info->GetNextClip(), info->IsLoop(), *config, key, position);
    _activeEmitters[*key] = emitter;
}

void AudioManager::StopSound(AudioKey key) {
    const auto playing = key ? _activeEmitters.find(*key) : _activeEmitters.end();
    // Ends in `OnSoundEnded`, which erases this entry, so `playing` must not be used afterwards.
    if (playing != _activeEmitters.end()) playing->second->Stop();
}

void AudioManager::OnSoundEnded(AudioEmitter& emitter) {
    if (const AudioKey key = emitter.CurrentKey()) _activeEmitters.erase(*key);
    // Counted after the erase, so without the emitter that has ended. With a pool size of 2 and
    // four sounds playing, the first two to end leave 3 and 2 others and are destroyed; the third
    // leaves 1 and is kept.
    if (_activeEmitters.size() + _availableEmitters.size() < _initialPoolSize) {
        _availableEmitters.emplace_back(emitter);
    } else {
        emitter.Object().Destroy();
    }
}

// The key is left untouched, as there is one music emitter and `StopMusic` needs no key.
void AudioManager::PlayMusic(Ref<AudioInfo> info, Ref<AudioConfig> config, Vec3 /*position*/, AudioKey& /*key*/) {
    if (!_musicEmitter) {
        _musicEmitter = _audioEmitterPrefab.Instantiate(Object());
        _musicEmitter->EndClipEvent.Subscribe(this, [this](AudioEmitter&) { _musicEventChannel->Finished(); });
    }
    _musicEmitter->Play(info->GetNextClip(), info->IsLoop(), *config, std::nullopt, Vec3(0.f));
}

void AudioManager::StopMusic(AudioKey /*key*/) {
    if (_musicEmitter) _musicEmitter->Stop();
}

void AudioManager::SetMasterVolume(float volume) {
    SetGroupVolume("MasterVolume", _masterVolume, volume, false);
}

void AudioManager::SetSoundsVolume(std::optional<float> volume, bool mute) {
    SetGroupVolume("SfxVolume", _sfxVolume, volume, mute);
}

void AudioManager::SetMusicVolume(std::optional<float> volume, bool mute) {
    SetGroupVolume("MusicVolume", _musicVolume, volume, mute);
}

// A given volume is stored and wins over `mute`. Without one, `mute` applies 0 but leaves `stored`
// alone, so a later call with neither brings the old volume back.
void AudioManager::SetGroupVolume(std::string_view parameter, float& stored, std::optional<float> volume, bool mute) {
    stored = volume.value_or(stored);
    const float applied = mute && !volume ? 0.f : stored;
    // Linear: a volume of 1 gives 0, 0.75 gives -20 and 0 gives -80.
    _audioMixer->SetFloat(parameter, (applied - 1.f) * 80.f);
}

}  // namespace HarnodLib
