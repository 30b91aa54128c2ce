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
    const auto refuse = [](const char* name) {
        Exceptions::Throw(std::invalid_argument(Format("Value cannot be null ({0})", name)));
    };
    if (!hideElementDisplayingAdHandler) return refuse("hideElementDisplayingAdHandler");
    if (!host) return refuse("host");
    if (!targetTexture) return refuse("targetTexture");

    _hideElementDisplayingAd = std::move(hideElementDisplayingAdHandler);
    _host = host;
    _renderTexture = std::move(targetTexture);
    ThreadUtility::ExecuteOnMainThread([this, keptAlive = shared_from_this()] { ShowInternal(); });
}

void EmbeddedSquare::Show() {
    Exceptions::Throw(
        std::logic_error("This method is not supported for EmbeddedSquare. Use Show(targetTexture, host, "
                         "hideElementDisplayingAdHandler) instead."));
}

void EmbeddedSquare::ShowInternal() {
    if (!_host) return ShowFailed.Raise();
    if (!_videoPlayer) AddVideoPlayer();
    _videoPlayer->SetTargetTexture(_renderTexture);
    _videoPlayer->SetLooping(!AutoDisplayNextCreation && LoopCreationInManualMode);
    _videoPlayer->SetUrl(_assetUrl);
    _isWaitingForEnd = true;

    Shown.Raise();
    Log::InfoFormat("[CP] Show embedded square with promoted app id {0}.", _currentlyDisplayedAdInfo.promotedAppId);
    if (AutoExecuteImpression) ExecuteImpression();
}

void EmbeddedSquare::AddVideoPlayer() {
    _videoPlayer = _host->Add<VideoPlayer>();
    _videoPlayer->Ended.Subscribe(this, [this, keptAlive = shared_from_this()] { OnVideoEnded(); });
    _videoPlayer->Failed.Subscribe(this, [this, keptAlive = shared_from_this()] { OnVideoFailed(); });
}

void EmbeddedSquare::OnVideoEnded() {
    if (!std::exchange(_isWaitingForEnd, false)) return;
    if (AutoDisplayNextCreation) {
        Next();
    } else if (!LoopCreationInManualMode) {
        Hide();
    }
}

void EmbeddedSquare::OnVideoFailed() {
    ShowFailed.Raise();
    if (!_isDestroyed) Hide();
}

void EmbeddedSquare::Next() {
    if (!CanBeUsed()) return ShowFailed.Raise();
    auto* service = Core::GetService<CrossPromoService>();
    const auto next = service ? service->GetAd<EmbeddedSquare>(_currentlyDisplayedAdInfo.placementIdentifier) : nullptr;
    if (!next) return OnNoAdAvailable();
    _assetUrl = next->_assetUrl;
    _isVideo = next->_isVideo;
    _currentlyDisplayedAdInfo = next->_currentlyDisplayedAdInfo;
    ShowInternal();
}

void EmbeddedSquare::Click() {
    if (!CanBeUsed() || (_currentClickTask && !_currentClickTask->IsDone())) return;
    const auto keptAlive = shared_from_this();
    try {
        _currentClickTask = ExecuteClick();
        Clicked.Raise();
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
    _isDestroyed = true;
    if (const auto player = std::exchange(_videoPlayer, nullptr)) {
        player->Stop();
        player->DestroyComponent();
    }
    if (const auto hideElement = std::exchange(_hideElementDisplayingAd, {})) hideElement(*this);
    _host = nullptr;
    _renderTexture.reset();
    Hidden.Raise();
    Hidden.Clear();
}

void EmbeddedSquare::Impress() {
    if (CanBeUsed() && !AutoExecuteImpression) ExecuteImpression();
}

}  // namespace Nembril::CrossPromo
