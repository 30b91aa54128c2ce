/*
 * Plays samples through OpenAL, either on the default output or on a loopback device whose mix
 * `Render` pulls. `Open` makes its context current, and the other methods' calls act on whichever
 * context is current. A voice is an OpenAL source: a plain one plays a single uploaded buffer,
 * while a streaming one has an entry in `streams` and reuses its own buffers as `Queue` is called.
 * `Tune` sets how a voice sounds, and `SetPlaying` starts or pauses it.
 */
#include "engine/audio/SoundDevice.h"

#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

namespace Engine {
namespace {

/// The system's sound libraries complain to standard error, line after line, about every device that they miss.
ALCdevice* OpenQuietly() {
    // Standard error belongs to the whole process, so it is turned away just for this one call and
    // then restored from the duplicate.
    const int savedErrors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(savedErrors, STDERR_FILENO);
    close(nowhere);
    close(savedErrors);
    return device;
}

ALint StateOf(SoundDevice::Voice voice) {
    // Should the query fail and leave this untouched, the voice counts as ended.
    ALint state = AL_STOPPED;
    alGetSourcei(static_cast<ALuint>(voice), AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

struct SoundDevice::Handles {
    /// A streaming voice's buffers, which it takes back in turn once they are played.
    struct Stream {
        // Every buffer made for the voice, kept so that `RemoveVoice` can delete them.
        std::vector<ALuint> buffers;
        // Those of `buffers` that are off the queue and free to be filled again.
        std::vector<ALuint> played;
    };

    ALCdevice* device;
    ALCcontext* context;
    // Uploaded buffers, which last as long as the device because several voices may share one.
    std::vector<ALuint> buffers;
    // Holds streaming voices only; `RemoveVoice` tells the two kinds apart by it.
    std::unordered_map<ALuint, Stream> streams;
};

std::unique_ptr<SoundDevice> SoundDevice::Open(bool loopback) {
    // Unless the user asks for it, the library keeps its log to itself; the engine reports a missing device.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenQuietly();
    if (!device) return nullptr;
    // No effects are used, and each voice's sends to them would cost memory.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE,
                                   ALC_MAX_AUXILIARY_SENDS, 0};
    if (loopback) {
        // A loopback device has no hardware format to follow, so it is given one. `Render` relies
        // on its being 16-bit stereo.
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_SHORT_SOFT, ALC_FREQUENCY, LoopbackRate});
    }
    // The zero ends the list, so it has to come after all the pairs.
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Without this, the library would ignore the distance model that `Tune` gives each voice.
    alEnable(AL_SOURCE_DISTANCE_MODEL);
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::make_unique<Handles>(device, context)));
}

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {}

SoundDevice::~SoundDevice() {
    while (!_handles->streams.empty()) RemoveVoice(Voice{_handles->streams.begin()->first});
    alDeleteBuffers(static_cast<ALsizei>(_handles->buffers.size()), _handles->buffers.data());
    // The context is released before it is destroyed, and the device can be closed only once its
    // context is gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_handles->context);
    alcCloseDevice(_handles->device);
}

SoundDevice::Buffer SoundDevice::Upload(std::span<const std::int16_t> samples) {
    ALuint& buffer = _handles->buffers.emplace_back();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 Recipe::SampleRate);
    return Buffer{buffer};
}

SoundDevice::Voice SoundDevice::AddVoice(Buffer buffer, bool loop) {
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loop);
    // Positions are taken from the listener, which is what `Tune` passes, so the library's own
    // listener never has to move.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    return Voice{source};
}

SoundDevice::Voice SoundDevice::AddStreamingVoice() {
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    // Makes the empty entry that marks the voice as streaming; `Queue` throws for a voice without
    // one.
    _handles->streams[source];
    return Voice{source};
}

void SoundDevice::Queue(Voice voice, std::span<const std::int16_t> samples) {
    const auto source = static_cast<ALuint>(voice);
    Handles::Stream& stream = _handles->streams.at(source);
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    // Played buffers come off the queue first, both to be refilled and because a restarted voice
    // would otherwise play them again.
    if (played > 0) {
        const std::size_t oldCount = stream.played.size();
        stream.played.resize(oldCount + static_cast<std::size_t>(played));
        alSourceUnqueueBuffers(source, played, &stream.played[oldCount]);
    }
    // A buffer is made only when none is free. Three pieces queued at once make three buffers, and
    // a fourth, queued after one has played, reuses that one.
    if (stream.played.empty()) {
        alGenBuffers(1, &stream.buffers.emplace_back());
        stream.played.push_back(stream.buffers.back());
    }
    const ALuint buffer = stream.played.back();
    stream.played.pop_back();
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 Recipe::SampleRate);
    // A new voice is in its initial state, not stopped, so queueing does not start it.
    alSourceQueueBuffers(source, 1, &buffer);
    // A voice that ran dry while playing stops, and would start again from the first of the pieces still queued.
    if (StateOf(voice) == AL_STOPPED) alSourcePlay(source);
}

// The queued count includes played buffers until `Queue` takes them off: three queued and one
// played leave two, counting the piece being heard.
int SoundDevice::PiecesAhead(Voice voice) const {
    const auto source = static_cast<ALuint>(voice);
    ALint queued = 0;
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    return queued - played;
}

void SoundDevice::RemoveVoice(Voice voice) {
    const auto source = static_cast<ALuint>(voice);
    // The source goes first, because the library refuses to delete buffers that are still attached
    // to one.
    alDeleteSources(1, &source);
    const auto stream = _handles->streams.find(source);
    if (stream == _handles->streams.end()) return;
    const std::vector<ALuint>& buffers = stream->second.buffers;
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    _handles->streams.erase(stream);
}

void SoundDevice::Tune(Voice voice, const AudioSettings& settings, Vec3 offset, float gain) {
    const auto source = static_cast<ALuint>(voice);
    const float blend = Clamp01(settings.spatialBlend);
    const float pan = std::clamp(settings.stereoPan, -1.f, 1.f);
    // Panning moves the sound along a unit circle in front of the listener: 0.6 gives (0.6, 0,
    // 0.8), so the distance stays 1. The blend then draws that point towards the real place.
    const Vec3 place = Lerp(Vec3(pan, 0.f, std::sqrt(1.f - pan * pan)), offset, blend);
    // The library's z axis points backwards.
    alSource3f(source, AL_POSITION, place.x, place.y, -place.z);
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_DISTANCE_MODEL,
              settings.rolloff == AudioRolloff::Linear ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED);
    // At a blend of 0 distance has no effect on the volume.
    alSourcef(source, AL_ROLLOFF_FACTOR, blend);
    alSourcef(source, AL_REFERENCE_DISTANCE, settings.minDistance);
    alSourcef(source, AL_MAX_DISTANCE, settings.maxDistance);
    const float halfSpread = glm::radians(static_cast<float>(std::clamp(settings.spread, 0, 180)) / 2.f);
    // A sphere of this radius fills the angle `spread` as the listener sees it: 60 degrees at a
    // distance of 10 gives 10 * sin(30°) = 5.
    alSourcef(source, AL_SOURCE_RADIUS, glm::length(place) * std::sin(halfSpread));
}

// Acts only on a change, since playing a voice that already plays would start it over. A stopped
// voice is left alone, so a finished sound does not repeat.
void SoundDevice::SetPlaying(Voice voice, bool playing) {
    const ALint state = StateOf(voice);
    if (playing && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(static_cast<ALuint>(voice));
    if (!playing && state == AL_PLAYING) alSourcePause(static_cast<ALuint>(voice));
}

// Also true of a streaming voice that has run dry, until `Queue` restarts it.
bool SoundDevice::HasEnded(Voice voice) const {
    return StateOf(voice) == AL_STOPPED;
}

void SoundDevice::Render(std::span<std::int16_t> samples) {
    // The library counts frames of two samples, so 882 samples are 441 frames, 10 ms.
    alcRenderSamplesSOFT(_handles->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace Engine
