/*
 * Plays audio sources on a sound device, from whole uploaded clips or from pieces made on the way.
 * Start and Cut keep two lists: `_playing` follows the sources by the clock, with or without a
 * device, while `_sounds` holds what the device is to play. Run moves the first on in the input
 * phase and the second after the frame. Synthesis runs in background tasks whose futures are
 * polled there, so a sound may begin some frames after its start.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr std::size_t MaxVoices = 32;
/// A longer clip, such as a piece of music, would hold megabytes: it is made a piece at a time as it plays.
constexpr float LongestKept = 10.f;
/// In samples: about an eighth of a second each, and half a second queued, for the frames that take longer.
constexpr std::size_t PieceSize = 4096;
constexpr int PiecesAhead = 4;
/// A source is done a hair early, so that whoever has waited for its clip's length never finds it still playing.
constexpr double Tolerance = 1e-3;
/// How long a voice may go on after its clip's length by the runtime's clock, for the device's own delay. A device
/// that falls behind a clock running ahead of it, as a simulated one may, holds no clip longer than the game would.
constexpr double LongestLag = 0.25;

}  // namespace

// Takes the synthesiser over and returns it in the piece, so that the next piece goes on where
// this one ended. A looping clip always fills the piece; another that ends exactly at its edge is
// followed by an empty last piece.
AudioOutput::Piece AudioOutput::MakePiece(Synthesiser synthesiser, std::size_t size, bool loops) {
    std::vector<std::int16_t> samples(size);
    std::size_t made = synthesiser.Read(samples);
    while (loops && made < size) {
        synthesiser.Restart();
        made += synthesiser.Read(std::span(samples).subspan(made));
    }
    samples.resize(made);
    return {std::move(synthesiser), std::move(samples), made < size};
}

// Sounds are listed only when there is a device, so Silence can use it here.
AudioOutput::~AudioOutput() {
    while (!_sounds.empty()) Silence(_sounds.begin());
}

void AudioOutput::Open(AudioMode mode) {
    // Except for recording, the device is opened only when the first clip is prepared.
    _unopened = mode;
    if (mode == AudioMode::Recording) OpenDevice();
}

void AudioOutput::OpenDevice() {
    // Setting the mode to silent means that opening is tried once, even if it fails.
    const AudioMode mode = std::exchange(_unopened, AudioMode::Silent);
    if (mode == AudioMode::Silent) return;
    _device = SoundDevice::Open(mode == AudioMode::Recording);
    _isRecording = _device && mode == AudioMode::Recording;
    if (!_device) EngineLog::Warning("There is no sound device; going on without sound");
}

std::string AudioOutput::RecordingAsWav() const {
    std::string bytes;
    const auto write = [&bytes](std::uint32_t number, int size) {
        // Lowest byte first, as WAV requires.
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(number >> 8 * i));
    };
    constexpr std::uint32_t channels = 2;
    constexpr std::uint32_t frameBytes = channels * sizeof(std::int16_t);
    const auto dataBytes = static_cast<std::uint32_t>(_recording.size() * sizeof(std::int16_t));
    bytes += "RIFF";
    // What follows this field besides the samples: 4 bytes for "WAVE", 24 for the format chunk and
    // 8 for the head of the data chunk.
    write(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    write(16, 4);
    write(1, 2);  // Plain samples.
    write(channels, 2);
    write(SoundDevice::LoopbackRate, 4);
    write(SoundDevice::LoopbackRate * frameBytes, 4);
    write(frameBytes, 2);
    write(16, 2);
    bytes += "data";
    write(dataBytes, 4);
    for (const std::int16_t sample : _recording) write(static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

void AudioOutput::Prepare(const AudioClip& clip) {
    OpenDevice();
    // Voice starts the longer clips itself, piece by piece.
    if (clip.Length() <= LongestKept) Synthesise(clip);
}

void AudioOutput::Synthesise(const AudioClip& clip) {
    if (!_device || _samples.contains(&clip)) return;
    // The task gets its own copy of the recipe, so it does not touch the clip from another thread.
    _samples[&clip].pending =
        std::async(std::launch::async, [recipe = clip.GetRecipe()] { return recipe.Synthesise(); });
}

void AudioOutput::Start(AudioSource& source) {
    _playing.emplace_back(source);
    if (!_device) return;
    // What still rings from the source's last clip no longer follows it.
    for (Sound& sound : _sounds) {
        // Without its source a sound keeps its last volume and place until it ends; if it has no
        // voice yet, Voice drops it.
        if (sound.source.Get() == &source) sound.source = nullptr;
    }
    _sounds.push_back({.source = source, .clip = source._clip.Get(), .priority = source._settings.priority});
    // The highest priority number goes first, and among equals the oldest, since new sounds are
    // added at the end. That may be the sound just added.
    if (_sounds.size() > MaxVoices) Silence(std::ranges::max_element(_sounds, {}, &Sound::priority));
}

void AudioOutput::Cut(AudioSource& source) {
    std::erase(_playing, Ref(source));
    // Finds only the sound still tied to the source; earlier ones that were let go ring on.
    const auto sound = std::ranges::find(_sounds, Ref(source), &Sound::source);
    if (sound != _sounds.end()) Silence(sound);
}

void AudioOutput::Run(Phase phase) {
    if (phase == Phase::Input && !_paused) AdvanceSources();
    if (phase != Phase::AfterFrame || !_device) return;
    std::erase_if(_unwanted, [this](const std::future<Piece>& piece) { return IsReady(piece); });
    // Runs backwards because Silence erases the sound, which shifts only those already visited.
    for (std::size_t i = _sounds.size(); i-- > 0;) {
        if (!Voice(_sounds[i])) Silence(_sounds.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Comes after the voices have been tuned, so the samples carry this frame's volumes and
    // positions.
    if (_isRecording) Record();
}

void AudioOutput::AdvanceSources() {
    std::erase_if(_playing, [](const Ref<AudioSource>& source) {
        if (!source) return true;
        // At pitch 2, a clip of 3 seconds is over after 1.5.
        source->_secondsPlayed += static_cast<double>(Time::RealDelta()) * source->_settings.pitch;
        if (!source->_loop && source->_secondsPlayed + Tolerance >= source->_clip->Length()) source->_clip = nullptr;
        return !source->IsPlaying();
    });
}

// Returns false once the sound should be removed. While its samples are still being made it
// returns true without a voice, and the next frame tries again.
bool AudioOutput::Voice(Sound& sound) {
    if (!sound.voice) {
        if (!sound.source || !sound.source->IsPlaying()) return false;
        sound.loops = sound.source->_loop;
        if (sound.clip->Length() > LongestKept) {
            if (!sound.nextPiece.valid()) {
                sound.nextPiece =
                    std::async(std::launch::async, [recipe = sound.clip->GetRecipe(), loops = sound.loops] {
                        // The first piece is four pieces long, to fill the queue at once.
                        return MakePiece(Synthesiser(recipe), PieceSize * PiecesAhead, loops);
                    });
            }
            if (!IsReady(sound.nextPiece)) return true;
            sound.voice = _device->AddStreamingVoice();
        } else {
            const auto buffer = BufferOf(*sound.clip);
            if (!buffer) return true;
            sound.voice = _device->AddVoice(*buffer, sound.loops);
        }
    } else if (!_paused) {
        // Uses the pitch set in the last frame, since the time now added was played at it.
        sound.secondsHeard += static_cast<double>(Time::RealDelta()) * sound.pitch;
        if (!sound.loops && sound.secondsHeard > sound.clip->Length() + LongestLag) return false;
    }
    if (sound.source) {
        const AudioSettings& settings = sound.source->_settings;
        sound.pitch = settings.pitch;
        // An unheard sound is given zero gain instead of being stopped, so it keeps its place and
        // can be heard again later.
        const bool isHeard = _listener && _listener->IsActiveAndEnabled() && !settings.mute;
        const float gain = isHeard ? settings.volume * (settings.mixerGroup ? settings.mixerGroup->Gain() : 1.f) : 0.f;
        const Vec3 offset =
            isHeard ? _listener->Object().InverseTransformPoint(sound.source->Object().Position()) : Vec3();
        _device->Tune(*sound.voice, settings, offset, gain);
    }
    Stream(sound);
    _device->SetPlaying(*sound.voice, !_paused);
    // A long clip's voice that ran dry while its next piece was still being made goes on once that piece comes.
    return sound.nextPiece.valid() || !_device->HasEnded(*sound.voice);
}

// Does nothing for a kept clip, whose `nextPiece` is never valid. Taking a piece empties the
// future, and after the last piece it stays empty, which lets Voice ask the device whether the
// sound has ended.
void AudioOutput::Stream(Sound& sound) {
    while (sound.nextPiece.valid() && _device->PiecesAhead(*sound.voice) < PiecesAhead && IsReady(sound.nextPiece)) {
        Piece piece = sound.nextPiece.get();
        // Cuts the long first piece up, so that the device counts its queue in pieces of the usual
        // size.
        for (std::size_t at = 0; at < piece.samples.size(); at += PieceSize) {
            _device->Queue(*sound.voice,
                           std::span(piece.samples).subspan(at, std::min(PieceSize, piece.samples.size() - at)));
        }
        if (piece.isLast) return;
        // Only one task at a time holds the synthesiser, which keeps the pieces in order.
        sound.nextPiece =
            std::async(std::launch::async, [synthesiser = std::move(piece.synthesiser), loops = sound.loops]() mutable {
                return MakePiece(std::move(synthesiser), PieceSize, loops);
            });
    }
}

template <class Result>
bool AudioOutput::IsReady(const std::future<Result>& result) const {
    // While recording, everything counts as ready, so the `get` that follows waits for the result.
    // The recording therefore does not depend on how fast the synthesis runs.
    return _isRecording || result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<SoundDevice::Buffer> AudioOutput::BufferOf(const AudioClip& clip) {
    Synthesise(clip);
    Samples& samples = _samples[&clip];
    // A future gives its result only once, so the buffer is kept and later calls return it.
    if (!samples.buffer && IsReady(samples.pending)) samples.buffer = _device->Upload(samples.pending.get());
    return samples.buffer;
}

void AudioOutput::Silence(std::vector<Sound>::iterator sound) {
    if (sound->voice) _device->RemoveVoice(*sound->voice);
    // Destroying a future from `std::async` waits for its task, which would hold up the frame. It
    // is set aside until Run finds it ready.
    if (sound->nextPiece.valid()) _unwanted.push_back(std::move(sound->nextPiece));
    _sounds.erase(sound);
}

void AudioOutput::Record() {
    const std::size_t recorded = _recording.size();
    // The length comes from the total time, so rounding does not add up over the frames. Doubling
    // after the cast keeps whole stereo frames, and the maximum keeps what is already recorded.
    _recording.resize(std::max(recorded, 2 * static_cast<std::size_t>(Time::RealNow() * SoundDevice::LoopbackRate)));
    _device->Render(std::span(_recording).subspan(recorded));
}

}  // namespace Engine
