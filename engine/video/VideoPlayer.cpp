/*
 * Loads the decoder module on demand, steps through the pictures by a clock of its own and copies
 * the one that is due into the target texture. A new file only sets a flag, which the next update
 * turns into a call of Prepare; from then on updates decode until the end or a failure, both of
 * which release the decoder.
 */
#include "engine/video/VideoPlayer.h"

#include <dlfcn.h>

#include "engine/core/EngineLog.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

/// After a longer hitch the video goes on where it was, instead of decoding all that it missed.
constexpr float LongestStep = 0.25f;

std::unique_ptr<IVideoDecoder> OpenVideo(const std::string& path, std::string& error) {
    // The module stays loaded, so only the first call pays for it.
    void* module = dlopen(VideoPlayer::ModuleFile().c_str(), RTLD_LAZY | RTLD_LOCAL);
    auto* open = module ? reinterpret_cast<OpenVideoFunction*>(dlsym(module, OpenVideoSymbol)) : nullptr;
    if (open) return std::unique_ptr<IVideoDecoder>(open(path, error));
    // Holds the failure of whichever call went wrong, dlopen or dlsym.
    error = dlerror();
    return nullptr;
}

}  // namespace

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
    type.Field("looping", &VideoPlayer::_isLooping);
}

std::filesystem::path& VideoPlayer::ModuleFile() {
    static std::filesystem::path file = ProgramFolder().parent_path() / "lib/libtarnwick_video.so";
    return file;
}

void VideoPlayer::SetUrl(std::string path) {
    Stop();
    _url = std::move(path);
    _isWaitingToStart = !_url.empty();
}

void VideoPlayer::SetTargetTexture(std::shared_ptr<Texture> texture) {
    _target = std::move(texture);
    if (_decoder) Present();
}

bool VideoPlayer::Prepare() {
    Stop();
    // Remains the reason when the file opens but its first picture cannot be had; a failed opening
    // replaces it.
    std::string error = "it has no picture";
    _decoder = OpenVideo(_url, error);
    const auto frameEnd = _decoder ? _decoder->NextFrame() : std::nullopt;
    if (!frameEnd) {
        Fail(error);
        return false;
    }
    _time = 0;
    _frameEnd = *frameEnd;
    _videoSize = {_decoder->Width(), _decoder->Height()};
    Present();
    return true;
}

void VideoPlayer::Stop() {
    _decoder.reset();
    _isWaitingToStart = false;
}

void VideoPlayer::OnUpdate() {
    if (_isWaitingToStart) {
        Prepare();
        return;
    }
    if (!_decoder) return;
    _time += std::min(Time::RealDelta(), LongestStep);
    if (_time < _frameEnd) return;
    // Pictures whose time has passed are decoded but not copied; only the one that is due reaches
    // the texture.
    while (const auto frameEnd = _decoder->NextFrame()) {
        _frameEnd = *frameEnd;
        if (_time < _frameEnd) return Present();
    }
    if (_decoder->IsDamaged()) return Fail("it is damaged");
    // The last picture is shown before Stop releases the decoder that holds it.
    Present();
    Stop();
    // Has to follow Stop, which clears the flag. The event comes last, so that a listener's SetUrl
    // or Stop has the final word.
    _isWaitingToStart = _isLooping;
    Ended.Raise();
}

void VideoPlayer::Present() {
    if (!_target || _target->Format() != PixelFormat::Rgba) return;
    _pixels.resize(_target->Pixels().size());
    _decoder->CopyFrame(_pixels.data(), _target->Width(), _target->Height());
    _target->Write(_pixels);
}

void VideoPlayer::Fail(std::string_view reason) {
    // Stopped before the event, so that a listener finds the player idle and can give it another
    // file.
    Stop();
    EngineLog::Warning("The video {} cannot be played: {}", _url, reason);
    Failed.Raise();
}

}  // namespace Engine
