#pragma once

#include "foundation/audio/AudioEventChannel.h"

namespace HarnodLib {

/// Plays one sound at a time on its object's source, and says when that has ended.
class AudioEmitter final : public Component {
public:
    AudioKey CurrentKey() const { return _currentKey; }

    /// Ignored while the source is still playing.
    void Play(const AudioClip& clip, bool loop, const AudioConfig& config, AudioKey key, Vec3 position);
    void Stop();
    /// Frees the source without a word.
    void Silence();

    Event<AudioEmitter&> EndClipEvent;

private:
    void OnCreate() override { _source = Object().Get<AudioSource>(); }
    void OnDestroy() override { EndClipEvent.Clear(); }
    Routine EndAfter(float seconds);

    Ref<AudioSource> _source;
    AudioKey _currentKey;
    RoutineHandle _endRoutine;
};

}  // namespace HarnodLib
