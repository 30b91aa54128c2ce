/*
 * Plays a promoted video into a render texture, through a video player added to the caller's scene
 * object. `Show` checks its arguments and moves to the main thread, where `ShowInternal` sets up
 * the player. When the video ends, the ad loads its successor into the same player, hides or keeps
 * looping, as its options say. Hiding also destroys the ad, so showing again takes a new object
 * from the service.
 */
#include "crosspromo/ads/EmbeddedSquare.h"

#include "crosspromo/CrossPromoService.h"
#include "engine/scene/SceneObject.h"
#include "framework/Core.h"
#include "framework/threads/ThreadUtility.h"
#include "framework/utilities/Exceptions.h"

namespace Nembril::CrossPromo {

void EmbeddedSquare::Show(std::shared_ptr<RenderTexture> targetTexture, Ref<SceneObject> host,
                          HideHandler hideElementDisplayingAdHandler) {
    if (!CanBeUsed()) return ShowFailed.Raise();
    // `Throw` may return, depending on the exception policy, so each check below leaves the method
    // itself.
    const auto refuse = [](const char* name) {
        Exceptions::Throw(std::invalid_argument(Format("Value cannot be null ({0})", name)));
    };
    if (!hideElementDisplayingAdHandler) return refuse("hideElementDisplayingAdHandler");
    if (!host) return refuse("host");
    if (!targetTexture) return refuse("targetTexture");

    hideElementDisplayingAd = std::move(hideElementDisplayingAdHandler);
    hostObject = host;
    renderTexture = std::move(targetTexture);
    // The captured pointer keeps the ad alive until the call runs. The host may be gone by then,
    // so `ShowInternal` checks it again.
    ThreadUtility::ExecuteOnMainThread([this, keptAlive = shared_from_this()] { ShowInternal(); });
}

void EmbeddedSquare::Show() {
    Exceptions::Throw(
        std::logic_error("This method is not supported for EmbeddedSquare. Use Show(targetTexture, host, "
                         "hideElementDisplayingAdHandler) instead."));
}

void EmbeddedSquare::ShowInternal() {
    if (!hostObject) return ShowFailed.Raise();
    // `Next` comes through here as well and reuses the player, which keeps the events from being
    // subscribed twice.
    if (!videoPlayer) AddVideoPlayer();
    videoPlayer->SetTargetTexture(renderTexture);
    // With `AutoDisplayNextCreation` set the video never loops, since the next ad waits for its
    // end.
    videoPlayer->SetLooping(!AutoDisplayNextCreation && LoopCreationInManualMode);
    videoPlayer->SetUrl(assetUrl);
    isWaitingForEnd = true;

    Shown.Raise();
    Log::InfoFormat("[CP] Show embedded square with promoted app id {0}.", currentlyDisplayedAdInfo.promotedAppId);
    if (AutoExecuteImpression) ExecuteImpression();
}

void EmbeddedSquare::AddVideoPlayer() {
    videoPlayer = hostObject->Add<VideoPlayer>();
    videoPlayer->Ended.Subscribe(this, [this, keptAlive = shared_from_this()] { OnVideoEnded(); });
    videoPlayer->Failed.Subscribe(this, [this, keptAlive = shared_from_this()] { OnVideoFailed(); });
}

void EmbeddedSquare::OnVideoEnded() {
    // Only the first end after each `ShowInternal` counts, so a repeated event cannot skip an ad
    // or hide twice.
    if (!std::exchange(isWaitingForEnd, false)) return;
    if (AutoDisplayNextCreation) {
        Next();
    } else if (!LoopCreationInManualMode) {
        Hide();
    }
}

// A video that cannot be played never ends, so without this the square would stay up, blank, for good.
void EmbeddedSquare::OnVideoFailed() {
    ShowFailed.Raise();
    // A handler of `ShowFailed` may already have hidden the ad.
    if (!isDestroyed) Hide();
}

void EmbeddedSquare::Next() {
    if (!CanBeUsed()) return ShowFailed.Raise();
    auto* service = Core::GetService<CrossPromoService>();
    const auto next = service ? service->GetAd<EmbeddedSquare>(currentlyDisplayedAdInfo.placementIdentifier) : nullptr;
    if (!next) return OnNoAdAvailable();
    // The new ad's content moves into this object, so the host, the texture and the event
    // subscribers stay as they are.
    assetUrl = next->assetUrl;
    isVideo = next->isVideo;
    currentlyDisplayedAdInfo = next->currentlyDisplayedAdInfo;
    ShowInternal();
}

void EmbeddedSquare::Click() {
    if (!CanBeUsed() || (currentClickTask && !currentClickTask->IsDone())) return;
    // A handler of `Clicked` or the hiding may release the last outside reference while this
    // method still runs.
    const auto keptAlive = shared_from_this();
    try {
        currentClickTask = ExecuteClick();
        Clicked.Raise();
        // Does not wait for the click task, which has its own copy of the ad's details, so `Next`
        // may replace them meanwhile.
        FollowClick();
    } catch (const std::exception& failure) {
        LogClickFailure(failure);
    }
}

void EmbeddedSquare::FollowClick() {
    const auto section = Core::Config() ? Core::Config()->GetSection<CrossPromoConfigNode>() : nullptr;
    if (!section) return Next();
    switch (section->embeddedSquareConfiguration.behaviourOnClick) {
        case EmbeddedSquareBehaviourOnClick::DoNothing: return;
        case EmbeddedSquareBehaviourOnClick::ShowNextVideo: return Next();
        case EmbeddedSquareBehaviourOnClick::Hide: return Hide();
    }
    Exceptions::Throw(std::out_of_range("behaviourOnClick"));
}

void EmbeddedSquare::Hide() {
    if (!CanBeUsed()) return;
    const auto keptAlive = shared_from_this();
    // Set before any handler runs, so a nested `Hide` stops at `CanBeUsed` instead of repeating
    // the steps.
    isDestroyed = true;
    if (const auto player = std::exchange(videoPlayer, nullptr)) {
        player->Stop();
        player->DestroyComponent();
    }
    if (const auto hideElement = std::exchange(hideElementDisplayingAd, {})) hideElement(*this);
    hostObject = nullptr;
    renderTexture.reset();
    Hidden.Raise();
    Hidden.Clear();
}

void EmbeddedSquare::Impress() {
    // With `AutoExecuteImpression` set, `ShowInternal` reports the impression itself, and a second
    // report would advance the queue again.
    if (CanBeUsed() && !AutoExecuteImpression) ExecuteImpression();
}

}  // namespace Nembril::CrossPromo
