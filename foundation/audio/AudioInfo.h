/*
 * Describes a sound as a list of clips with an order and a loop flag, and remembers whose turn is
 * next.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/Foundation.h"

namespace HarnodLib {

enum class AudioSequenceMode { Sequential = 0, Random = 1 };

void Describe(TypeBuilder<AudioSequenceMode>& type);

/// What to play: one clip, or several that take turns.
class AudioInfo final : public DataAsset {
public:
    static void Describe(TypeBuilder<AudioInfo>& type);

    bool IsLoop() const { return _loop; }
    // Not a mere getter: in sequence, each call uses up a turn.
    const AudioClip& GetNextClip();
    void Shuffle();

private:
    bool _loop = false;
    AudioSequenceMode _sequenceMode = AudioSequenceMode::Sequential;
    std::vector<Ref<AudioClip>> _clips;
    std::size_t _currentClip = 0;
};

}  // namespace HarnodLib
