#pragma once

#include <future>

#include "engine/audio/SoundDevice.h"
#include "engine/runtime/Module.h"

namespace Engine {

enum class AudioMode {
    Silent,
    Speakers,
    Recording,  ///< Nothing is heard; the mix is kept, in step with the runtime's clock.
};

/// Keeps the playing sources' time and, once opened, has them heard. Clips are synthesised on other threads, so that no
/// frame waits for one: short ones whole as they load, and long ones, such as music, a piece at a time as they play.
class AudioOutput final : public Module {
public:
    ~AudioOutput() override;

    /// Call it once, before the first scene. Speakers are opened when the first clip loads, so that the first frame
    /// does not wait for them. Without any there is one warning and the game is silent.
    void Open(AudioMode mode);
    /// Left and right by turns, at `SoundDevice::LoopbackRate`.
    const std::vector<std::int16_t>& Recording() const { return _recording; }
    /// The recording as the bytes of a WAV file.
    std::string RecordingAsWav() const;

    /// Has a short clip made ahead of its first use.
    void Prepare(const AudioClip& clip);
    void Start(AudioSource& source);
    void Cut(AudioSource& source);
    void SetListener(AudioListener& listener) { _listener = listener; }
    void SetPaused(bool paused) { _paused = paused; }
    bool IsPaused() const { return _paused; }

    void Run(Phase phase) override;

private:
    struct Samples {
        std::future<std::vector<std::int16_t>> pending;
        std::optional<SoundDevice::Buffer> buffer;
    };
    /// A long clip's next samples, with what makes the ones after them.
    struct Piece {
        Synthesiser synthesiser;
        std::vector<std::int16_t> samples;
        bool isLast = false;
    };
    /// A clip on its way to the listener. It may ring on for a moment after its source's clock has run out, but no
    /// longer than its own clock allows.
    struct Sound {
        Ref<AudioSource> source;
        const AudioClip* clip;
        int priority;
        std::optional<SoundDevice::Voice> voice;
        bool loops = false;
        /// Of the clip, by the runtime's clock, since its voice began.
        double secondsHeard = 0.;
        float pitch = 1.f;
        /// A long clip's, while there are more to come.
        std::future<Piece> nextPiece;
    };

    /// Goes round again at the end of a clip that loops.
    static Piece MakePiece(Synthesiser synthesiser, std::size_t size, bool loops);
    void OpenDevice();
    void Synthesise(const AudioClip& clip);
    void AdvanceSources();
    /// False when the sound is over.
    bool Voice(Sound& sound);
    std::optional<SoundDevice::Buffer> BufferOf(const AudioClip& clip);
    /// Keeps a long clip's voice a few pieces ahead.
    void Stream(Sound& sound);
    /// A recording waits for it, so that it comes out the same every time.
    template <class Result>
    bool IsReady(const std::future<Result>& result) const;
    void Silence(std::vector<Sound>::iterator sound);
    void Record();

    AudioMode _unopened = AudioMode::Silent;
    std::unique_ptr<SoundDevice> _device;
    bool _isRecording = false;
    bool _paused = false;
    Ref<AudioListener> _listener;
    std::vector<Ref<AudioSource>> _playing;
    std::vector<Sound> _sounds;
    std::unordered_map<const AudioClip*, Samples> _samples;
    /// Pieces still being made for sounds that are gone, since letting them go would wait for them.
    std::vector<std::future<Piece>> _unwanted;
    std::vector<std::int16_t> _recording;
};

}  // namespace Engine
