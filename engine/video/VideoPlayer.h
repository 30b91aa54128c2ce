#pragma once

#include <filesystem>

#include "engine/rendering/Texture.h"
#include "engine/scene/Component.h"
#include "engine/video/IVideoDecoder.h"

namespace Engine {

/// Plays a local MP4 file into a texture, without sound and in real time, so it goes on while game time stands still.
/// It starts by itself in the first update after it has been given a file. A video that cannot be played, as none can
/// without the video module, costs one warning and `Failed`.
class VideoPlayer final : public Component {
public:
    static void Describe(TypeBuilder<VideoPlayer>& type);

    /// Where the module is looked for when a video is opened.
    static std::filesystem::path& ModuleFile();

    const std::string& Url() const { return _url; }
    /// Starts over, also with the file that it is playing.
    void SetUrl(std::string path);
    /// The video is stretched over it.
    void SetTargetTexture(std::shared_ptr<Texture> texture);
    bool IsLooping() const { return _isLooping; }
    void SetLooping(bool looping) { _isLooping = looping; }

    /// Opens the file now instead of in the next update, and tells whether it has a first picture.
    bool Prepare();
    void Stop();
    bool IsPlaying() const { return _decoder != nullptr; }
    /// In pixels, once prepared.
    glm::ivec2 VideoSize() const { return _videoSize; }

    /// At the end of the video, also when it loops.
    Event<> Ended;
    Event<> Failed;

private:
    void OnUpdate() override;
    void Present();
    void Fail(std::string_view reason);

    std::string _url;
    std::shared_ptr<Texture> _target;
    bool _isLooping = false;

    bool _isWaitingToStart = false;
    std::unique_ptr<IVideoDecoder> _decoder;
    std::vector<std::uint8_t> _pixels;
    glm::ivec2 _videoSize{0};
    double _time = 0;
    double _frameEnd = 0;
};

}  // namespace Engine
