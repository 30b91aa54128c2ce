/*
 * Starts a clip with its settings and raises `EndClipEvent` once the clip's length has passed or
 * `Stop` is called.
 */
#include "foundation/audio/AudioEmitter.h"

namespace HarnodLib {

void AudioEmitter::Play(const AudioClip& clip, bool loop, const AudioConfig& config, AudioKey key, Vec3 position) {
    if (_source->IsPlaying()) return;
    _currentKey = key;
    Object().SetPosition(position);
    config.Apply(*_source);
    _source->Play(clip, loop);
    // A timer left from an earlier sound would end this one too soon.
    _endRoutine.Stop();
    if (!loop) _endRoutine = StartRoutine(EndAfter(clip.Length()));
}

void AudioEmitter::Stop() {
    // First, so that the timer cannot report the same end again.
    Silence();
    EndClipEvent.Raise(*this);
}

void AudioEmitter::Silence() {
    _endRoutine.Stop();
    _source->Stop();
}

Routine AudioEmitter::EndAfter(float seconds) {
    co_await Seconds(seconds);
    EndClipEvent.Raise(*this);
}

}  // namespace HarnodLib
