#pragma once

#include <span>

#include "engine/audio/AudioSource.h"

namespace Engine {

/// The sound library behind a narrow door: buffers of samples, and voices that play them.
class SoundDevice {
public:
    static constexpr int LoopbackRate = 44100;

    enum class Buffer : unsigned {};
    enum class Voice : unsigned {};

    /// Null when there is no such device. A loopback device plays nothing and hands out its mix instead.
    static std::unique_ptr<SoundDevice> Open(bool loopback);

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    Buffer Upload(std::span<const std::int16_t> samples);
    /// The voice is silent and waits for `SetPlaying`.
    Voice AddVoice(Buffer buffer, bool loop);
    /// A voice that plays the pieces queued on it in turn. It too waits for `SetPlaying`.
    Voice AddStreamingVoice();
    /// Adds a piece to a streaming voice. One that ran out of them while playing goes on with it.
    void Queue(Voice voice, std::span<const std::int16_t> samples);
    /// How many of a streaming voice's pieces it has yet to finish.
    int PiecesAhead(Voice voice) const;
    void RemoveVoice(Voice voice);
    /// `offset` is the source's place as the listener sees it.
    void Tune(Voice voice, const AudioSettings& settings, Vec3 offset, float gain);
    void SetPlaying(Voice voice, bool playing);
    bool HasEnded(Voice voice) const;

    /// For a loopback device: the next samples, left and right by turns.
    void Render(std::span<std::int16_t> samples);

private:
    struct Handles;

    explicit SoundDevice(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> _handles;
};

}  // namespace Engine
