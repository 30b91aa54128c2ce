/*
 * Hands out the clips of one sound, in turn or at random.
 */
#include "foundation/audio/AudioInfo.h"

#include "foundation/utilities/ListExtensions.h"

namespace HarnodLib {

void Describe(TypeBuilder<AudioSequenceMode>& type) {
    type.Enumerator("Sequential", AudioSequenceMode::Sequential).Enumerator("Random", AudioSequenceMode::Random);
}

void AudioInfo::Describe(TypeBuilder<AudioInfo>& type) {
    type.Field("loop", &AudioInfo::_loop)
        .Field("sequenceMode", &AudioInfo::_sequenceMode)
        .Field("clips", &AudioInfo::_clips)
        .Check([](const AudioInfo& self) { return !self._clips.empty(); }, "needs at least one clip");
}

const AudioClip& AudioInfo::GetNextClip() {
    if (_sequenceMode == AudioSequenceMode::Random) return *ListExtensions::RandomElement(_clips);
    // Takes the current index and stores the next: three clips give 0, 1, 2 and 0 again. The
    // modulo needs the list to have a clip, as the check above demands.
    return *_clips[std::exchange(_currentClip, (_currentClip + 1) % _clips.size())];
}

// Reorders the asset's own list for everyone who uses it; the index stays where it is.
void AudioInfo::Shuffle() {
    ListExtensions::Shuffle(_clips);
}

}  // namespace HarnodLib
