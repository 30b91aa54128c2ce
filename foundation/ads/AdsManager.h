#pragma once

#include "foundation/core/SingletonBehaviour.h"

namespace HarnodLib {

/// The game's only door to ads. It shows rewarded videos, decides which opportunities become interstitials, and
/// switches the banner. It needs a `RemoteConfigManager` and a `KarvoInitializer` in the scene; while it is disabled it
/// shows nothing, since it would not hear the ad end.
class AdsManager final : public SingletonBehaviour<AdsManager> {
public:
    /// False means that nothing has happened. True means that `AdOpenedEvent` has been raised and that exactly one
    /// `AdClosedOrErrorEvent` follows, with `onSuccess` right after it if the reward was earned.
    bool TryShowRewardedVideo(const std::string& placement, std::function<void()> onSuccess);
    bool TryShowRewardedVideo(std::function<void()> onSuccess) {
        return TryShowRewardedVideo("", std::move(onSuccess));
    }
    /// One opportunity for an interstitial. True also when the pacing declines it.
    bool TryShowInterstitial(const std::string& placement);
    /// Throws `std::invalid_argument` for an empty placement.
    bool IsRewardedVideoReady(const std::string& placement) const;
    bool CanShowRewardedVideo() const { return true; }
    /// After a delay in game time.
    void SetBannerActive(bool active, float delay);

    static inline Event<> AdOpenedEvent;
    static inline Event<> AdClosedOrErrorEvent;
    static inline Event<bool> RewardedVideoAvailabilityChangedEvent;

private:
    void OnEnable() override;
    void OnStart() override;

    /// An ad on top of another would give the game two openings, and back its time after the first of them.
    bool CanOpenAd() const { return IsActiveAndEnabled() && !_isAdOpen; }
    void OpenAd();
    void CloseAd();
    void OnVideoSuccess();
    bool PacingAllowsInterstitial() const;
    void ResetInterstitial();
    Routine InterstitialTick();
    Routine SetBanner(bool active, Wait wait);

    std::function<void()> _onCompleteCallback;
    int _interstitialTotalCount = 0;
    /// Opportunities since the last interstitial or reset.
    int _interstitialCurrentCount = 0;
    /// Whole seconds of game time.
    int _interstitialTimer = 0;
    bool _skipNextInterstitial = false;
    bool _isAdOpen = false;
};

}  // namespace HarnodLib
