/*
 * Starts and stops sources by setting their clip and handing them to the runtime's `AudioOutput`,
 * which also holds the pause state and the current listener.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"

namespace Engine {

void Describe(TypeBuilder<AudioRolloff>& type) {
    type.Enumerator("Logarithmic", AudioRolloff::Logarithmic).Enumerator("Linear", AudioRolloff::Linear);
}

void AudioSource::Play(const AudioClip& clip, bool loop) {
    Stop();
    _clip = clip;
    _loop = loop;
    _secondsPlayed = 0;
    ModuleOf<AudioOutput>().Start(*this);
}

void AudioSource::Stop() {
    // The clip is cleared first, so stopping a source that is not playing never reaches the
    // output.
    if (std::exchange(_clip, nullptr)) ModuleOf<AudioOutput>().Cut(*this);
}

void AudioListener::SetPaused(bool paused) {
    ModuleOf<AudioOutput>().SetPaused(paused);
}

bool AudioListener::IsPaused() {
    return ModuleOf<AudioOutput>().IsPaused();
}

void AudioListener::OnEnable() {
    ModuleOf<AudioOutput>().SetListener(*this);
}

void RegisterAudioTypes() {
    Types::Register<Instrument, AudioClip, AudioMixerGroup, AudioMixer, AudioSource, AudioListener>();
}

}  // namespace Engine
