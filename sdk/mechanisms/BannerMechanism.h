#pragma once

#include "sdk/mechanisms/CrossPromoSlot.h"
#include "sdk/mediation/IAdsProvider.h"

namespace Karvo {

/// Keeps a banner on screen while the game wants one and no full-screen ad is up. With a remote interval N it changes
/// the banner every refresh period, in real time, and every Nth is cross promotion. Two never show at once.
class BannerMechanism final : public Engine::Component {
public:
    static inline Engine::Ref<BannerMechanism> Instance;
    static bool BannerOnScreen() { return Instance && Instance->bannerOnScreen; }

    void SetAdsProvider(IAdsProvider& provider);
    void ShowBanner();
    /// Unless it is a user action, the banner is still wanted and comes back after a full-screen ad.
    void HideBanner(bool userAction);
    void FullscreenAdShowed();
    void AfterFullscreenAd();

    /// A cross-promotion banner has reported itself shown.
    Engine::Event<> BannerShown;
    Engine::Event<>& BannerShowedEvent = BannerShown;

private:
    static constexpr float DefaultRefreshTime = 20.f;

    void OnCreate() override;
    void OnUpdate() override;
    void ReadRefreshTime();
    void ReadInterval();
    void ShowCrossPromoBanner();
    void ShowProviderBanner();
    Engine::Routine ShowWhenProviderComes();
    void CatchBanner();

    Engine::Ref<IAdsProvider> adsProvider;
    CrossPromoSlot crossPromo{Nembril::CrossPromo::AdUnit::Banner};
    Engine::RoutineHandle queuedShow;
    bool bannerShouldBeShowed = false;
    bool bannerOnScreen = false;
    bool interstitialOnScreen = false;
    bool welmOnScreen = false;
    /// How long the held cross-promotion banner has been on screen in all.
    double welmBannerTime = 0;
    int count = 0;
    int interval = 0;
    float refreshTimer = DefaultRefreshTime;
    /// The real time of the last show, while the refresh timer runs.
    std::optional<double> shownAt;
};

}  // namespace Karvo
