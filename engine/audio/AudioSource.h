#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

enum class AudioRolloff { Logarithmic, Linear };

void Describe(TypeBuilder<AudioRolloff>& type);

/// How a source plays. Changes are heard from the end of the frame on.
struct AudioSettings {
    Ref<AudioMixerGroup> mixerGroup;
    bool mute = false;
    int priority = 128;  ///< When voices run out, the highest number gives way.
    float volume = 1.f;
    float pitch = 1.f;
    float stereoPan = 0.f;
    float spatialBlend = 1.f;  ///< From 0, the same everywhere, to 1, coming from the source's place.
    /// These two are kept for their callers: there are no reverb zones, and no source has a velocity.
    float reverbZoneMix = 1.f;
    float dopplerLevel = 1.f;
    int spread = 0;  ///< Degrees over which a positioned sound is widened.
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    float minDistance = 0.1f;
    float maxDistance = 50.f;
};

/// Plays one clip at a time at its object. Whether it is playing follows the clock, not the device, so that the game
/// behaves the same without sound.
class AudioSource final : public Component {
public:
    AudioSettings& Settings() { return _settings; }
    /// From the start.
    void Play(const AudioClip& clip, bool loop);
    void Stop();
    bool IsPlaying() const { return static_cast<bool>(_clip); }

private:
    friend class AudioOutput;

    void OnDisable() override { Stop(); }

    AudioSettings _settings;
    Ref<const AudioClip> _clip;
    bool _loop = false;
    double _secondsPlayed = 0;
};

/// The ears in the scene. Without an enabled listener nothing is heard.
class AudioListener final : public Component {
public:
    /// While paused, every sound stands still.
    static void SetPaused(bool paused);
    static bool IsPaused();

private:
    void OnEnable() override;
};

void RegisterAudioTypes();

}  // namespace Engine
