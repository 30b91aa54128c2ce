/*
 * Turns tracks written in beats into a recipe of voices timed in seconds, then hands the clip to
 * the audio output. That call comes last because it reads the finished length and recipe.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioOutput.h"

namespace Engine {

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Field("tracks", &AudioClip::_tracks, Required{})
        .Field("tempo", &AudioClip::_tempo)
        .Field("peak", &AudioClip::_peak)
        .Field("echoBeats", &AudioClip::_echoBeats)
        .Field("echoVolume", &AudioClip::_echoVolume)
        .Check(
            [](const AudioClip& self) { return self._tempo > 0.f && self._echoBeats >= 0.f && self._echoVolume < 1.f; },
            "the tempo must be above 0, and an echo must come later and fade");
}

void AudioClip::OnLoad() {
    constexpr float audibleEchoes = 3.f;
    const float beat = 60.f / _tempo;
    _recipe = {.peak = _peak, .echoSeconds = _echoBeats * beat, .echoVolume = _echoVolume};
    for (const Track& track : _tracks) {
        // All voices of a track share one timbre.
        const auto timbre = std::make_shared<const Timbre>(*track.instrument);
        for (int round = 0; round < track.repeat; ++round) {
            for (const Phrase::Note& note : track.notes.notes) {
                // In round 1 of a 16-step phrase, a note on step 4 falls on step 20. With steps of
                // 0.25 beats at tempo 120, that is 2.5 seconds after the track's start.
                const auto firstStep = static_cast<float>(round * track.notes.steps + note.firstStep);
                const float start = (track.start + firstStep * track.step) * beat;
                const float seconds = static_cast<float>(note.steps) * track.step * beat;
                _recipe.voices.push_back({timbre, start, seconds, note.hertz, track.volume, track.slide});
                // The latest end counts, release included, as tracks may overlap.
                _recipe.seconds = std::max(_recipe.seconds, start + seconds + timbre->release);
            }
        }
    }
    // Leaves room for three echoes after the last note.
    _recipe.seconds += _recipe.echoSeconds * audibleEchoes;
    ModuleOf<AudioOutput>().Prepare(*this);
}

}  // namespace Engine
