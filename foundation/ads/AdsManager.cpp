/*
 * Shows banners, interstitials and rewarded videos through KARVO and decides, from remote
 * settings, when an interstitial is due. Opening an ad sets a flag and raises an event; KARVO's
 * close, fail, cancel and success events lead back to CloseAd, which undoes both. A routine counts
 * seconds, and the calls for interstitials are counted too; pacing compares these with the remote
 * limits.
 */
#include "foundation/ads/AdsManager.h"

#include "foundation/ads/KarvoInitializer.h"
#include "foundation/ads/RemoteConfigManager.h"
#include "framework/text/Format.h"
#include "sdk/KARVO.h"

namespace HarnodLib {

using Karvo::KARVO;

void AdsManager::OnEnable() {
    // A closing event that came while this was disabled would have gone unheard, so the flag
    // starts afresh.
    _isAdOpen = false;
    // Builds a listener that logs and closes. It keeps only the pointer to the message, which the
    // string literals below outlive.
    const auto closeWith = [this](const char* message) {
        return [this, message] {
            EngineLog::Write(LogLevel::Info, message);
            CloseAd();
        };
    };
    ListenWhileEnabled(KARVO::InitializationStartEvent, [this] { StartRoutine(SetBanner(true, EndOfFrame())); });
    ListenWhileEnabled(KARVO::InterstitialCloseEvent, &AdsManager::CloseAd);
    ListenWhileEnabled(KARVO::InterstitialFailEvent, closeWith("[AdsManager] Failed to show interstitial."));
    ListenWhileEnabled(KARVO::VideoSuccessEvent, &AdsManager::OnVideoSuccess);
    ListenWhileEnabled(KARVO::VideoFailEvent, closeWith("[AdsManager] Failed to show rewarded video."));
    ListenWhileEnabled(KARVO::VideoCancelEvent, closeWith("[AdsManager] Rewarded video cancel"));
}

void AdsManager::OnStart() {
    EngineLog::Info("[AdsManager] Starting with KARVO...");
    if (!Scene::Find<KarvoInitializer>()) {
        EngineLog::Error("[AdsManager] KarvoInitializer not found! Be sure it exists and is active");
        SetEnabled(false);
        return;
    }
    // The listener in OnEnable serves an initialization that starts later; this serves one that is
    // already complete.
    if (KARVO::initializationComplete) StartRoutine(SetBanner(true, EndOfFrame()));
    StartRoutine(InterstitialTick());
}

bool AdsManager::TryShowRewardedVideo(const std::string& placement, std::function<void()> onSuccess) {
    if (!CanOpenAd() || !KARVO::IsRewardedReady(placement)) {
        EngineLog::Info("[AdsManager] Trying to show rewarded video but isn't ready");
        return false;
    }
    // Callback and flag are set before the ad is shown, so that an event raised during the call
    // itself finds them ready.
    _onCompleteCallback = std::move(onSuccess);
    OpenAd();
    KARVO::ShowRewarded(placement);
    if (RemoteConfigManager::Instance()->RvResetInterstitial()) {
        ResetInterstitial();
    } else {
        // Consumed by the next call of TryShowInterstitial, so a rewarded video stands in for one
        // interstitial.
        _skipNextInterstitial = true;
    }
    return true;
}

bool AdsManager::TryShowInterstitial(const std::string& placement) {
    // True does not mean that an ad was shown: a skipped call and one that pacing holds back also
    // give true. A skipped call is not counted.
    if (std::exchange(_skipNextInterstitial, false)) return true;
    ++_interstitialTotalCount;
    ++_interstitialCurrentCount;
    if (!PacingAllowsInterstitial()) return true;
    if (!CanOpenAd() || !KARVO::IsInterstitialReady(placement)) {
        EngineLog::Info("[AdsManager] Trying to show interstitial but isn't ready");
        // The counters and the timer are left as they are, so an ad that was due remains due at
        // the next call.
        return false;
    }
    OpenAd();
    KARVO::ShowInterstitial(placement);
    ResetInterstitial();
    return true;
}

bool AdsManager::IsRewardedVideoReady(const std::string& placement) const {
    if (placement.empty()) throw std::invalid_argument("Placement can't be null");
    return KARVO::IsRewardedReady(placement);
}

void AdsManager::SetBannerActive(bool active, float delay) {
    StartRoutine(SetBanner(active, Seconds(delay)));
}

void AdsManager::OpenAd() {
    _isAdOpen = true;
    // The ad is shown whatever a listener does, for only its end gives the game its time back.
    EngineLog::Guard("AdOpenedEvent", [] { AdOpenedEvent.Raise(); });
}

void AdsManager::CloseAd() {
    _isAdOpen = false;
    // A listener that throws must not cost the player the reward.
    EngineLog::Guard("AdClosedOrErrorEvent", [] { AdClosedOrErrorEvent.Raise(); });
}

void AdsManager::OnVideoSuccess() {
    // The ad counts as closed, and its listeners have run, before the reward is given.
    CloseAd();
    if (_onCompleteCallback) _onCompleteCallback();
    _onCompleteCallback = nullptr;
}

bool AdsManager::PacingAllowsInterstitial() const {
    RemoteConfigManager& remote = *RemoteConfigManager::Instance();
    // The total already includes the present call: with a minimum of 3, the third counted call is
    // the first that can pass.
    if (!remote.IsInterstitialsActive() || _interstitialTotalCount < remote.InterstitialMinShowTimes()) return false;
    const bool timeIsUp = _interstitialTimer >= remote.InterstitialTimeInterval();
    const bool countIsUp = _interstitialCurrentCount >= remote.InterstitialFrequencyInterval();
    switch (remote.InterstitialIntervalDependency()) {
        using enum RemoteConfigManager::IntervalDependency;
        case Off: return timeIsUp;
        // The first counted call needs only the time. With a frequency of 3, later ones also need
        // three counted calls since the last reset.
        case And: return timeIsUp && (countIsUp || _interstitialTotalCount == 1);
        case Or: return timeIsUp || countIsUp;
    }
    return false;
}

void AdsManager::ResetInterstitial() {
    _interstitialCurrentCount = 0;
    // Otherwise the timer runs on, and only the count starts again.
    if (RemoteConfigManager::Instance()->ResetInterstitialInterval()) _interstitialTimer = 0;
}

Routine AdsManager::InterstitialTick() {
    while (true) {
        co_await Seconds(1);
        ++_interstitialTimer;
    }
}

Routine AdsManager::SetBanner(bool active, Wait wait) {
    co_await wait;
    // Read after the wait, so a setting that changes in the meantime still counts. When banners
    // are not allowed, a request to show one hides it.
    const bool allowed = RemoteConfigManager::Instance()->IsBannerActive();
    EngineLog::Write(LogLevel::Info, Nembril::Format("[{0}] SetBanner: {1} - Remote Config Active: {2}", "AdsManager",
                                                     active, allowed));
    active&& allowed ? KARVO::ShowBanner() : KARVO::HideBanner();
}

}  // namespace HarnodLib
