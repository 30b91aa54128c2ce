#pragma once

#include "crosspromo/ads/Ad.h"
#include "engine/video/VideoPlayer.h"

namespace Nembril::CrossPromo {

/// Plays promoted videos into a texture that the game displays where it likes. By default one follows the other, each
/// with its impression. It lasts while it is on show, and hides, for good, when there is no next ad or a video cannot
/// be played.
class EmbeddedSquare final : public Ad {
public:
    using HideHandler = std::function<void(EmbeddedSquare&)>;

    EmbeddedSquare(std::string assetUrl, bool isVideo, DisplayedAdInfo info)
        : Ad(AdUnit::EmbeddedSquare, std::move(info)), assetUrl(std::move(assetUrl)), isVideo(isVideo) {}

    /// The host carries the video player, and the handler takes down whatever displays the texture. Any thread may
    /// call this.
    void Show(std::shared_ptr<RenderTexture> targetTexture, Ref<SceneObject> host,
              HideHandler hideElementDisplayingAdHandler);
    /// Not supported.
    void Show() override;
    void Next();
    /// Ignored while the last click is still being handled.
    void Click() override;
    void Hide() override;
    void Destroy() override { Hide(); }
    void OnNoAdAvailable() { Hide(); }
    /// Does nothing while impressions are automatic.
    void Impress() override;

    bool AutoExecuteImpression = true;
    bool AutoDisplayNextCreation = true;
    /// Without the automatic next video: whether this one loops, or hides at its end.
    bool LoopCreationInManualMode = true;

private:
    void ShowInternal();
    void AddVideoPlayer();
    void OnVideoEnded();
    void OnVideoFailed();
    void FollowClick();

    std::string assetUrl;
    bool isVideo;
    Ref<VideoPlayer> videoPlayer;
    Ref<SceneObject> hostObject;
    std::shared_ptr<RenderTexture> renderTexture;
    HideHandler hideElementDisplayingAd;
    std::optional<Task<>> currentClickTask;
    bool isWaitingForEnd = false;
};

}  // namespace Nembril::CrossPromo
