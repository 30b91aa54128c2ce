#include "sdk/mechanisms/BannerMechanism.h"

#include "engine/core/Text.h"
#include "sdk/KARVO.h"

namespace Karvo {

using namespace Engine;

void BannerMechanism::OnCreate() {
    Instance = this;
    for (Event<>* ending : {&KARVO::InterstitialCloseEvent, &KARVO::InterstitialFailEvent, &KARVO::VideoCancelEvent,
                            &KARVO::VideoFailEvent, &KARVO::VideoSuccessEvent}) {
        ending->Subscribe(this, &BannerMechanism::AfterFullscreenAd);
    }
    crossPromo.Shown.Subscribe(this, [this] {
        if (welmOnScreen) BannerShown.Raise();
    });
}

void BannerMechanism::SetAdsProvider(IAdsProvider& provider) {
    if (adsProvider) adsProvider->BannerShowEvent.Unsubscribe(this);
    adsProvider = provider;
    provider.BannerShowEvent.Subscribe(this, &BannerMechanism::CatchBanner);
}

void BannerMechanism::ShowBanner() {
    if (!KARVO::initializationComplete || bannerOnScreen || interstitialOnScreen) return;
    HideBanner(true);
    bannerShouldBeShowed = true;
    ReadRefreshTime();
    shownAt = Time::RealNow();
    ReadInterval();
    interval > 0 && count % interval == 0 ? ShowCrossPromoBanner() : ShowProviderBanner();
}

void BannerMechanism::HideBanner(bool userAction) {
    if (welmOnScreen && shownAt) welmBannerTime += Time::RealNow() - *shownAt;
    if (userAction) bannerShouldBeShowed = false;
    bannerOnScreen = welmOnScreen = false;
    shownAt.reset();
    // A show that still waits for the provider would otherwise bring back the banner that this hide took away.
    queuedShow.Stop();
    if (welmBannerTime > refreshTimer) {
        crossPromo.Destroy();
        welmBannerTime = 0;
    } else {
        crossPromo.Hide();
    }
    if (adsProvider) adsProvider->HideBanner();
}

void BannerMechanism::FullscreenAdShowed() {
    interstitialOnScreen = true;
    if (bannerOnScreen) HideBanner(false);
}

void BannerMechanism::AfterFullscreenAd() {
    interstitialOnScreen = false;
    if (bannerShouldBeShowed) ShowBanner();
}

void BannerMechanism::OnUpdate() {
    if (interval == 0 || !shownAt || Time::RealNow() - *shownAt <= refreshTimer) return;
    HideBanner(false);
    ShowBanner();
}

void BannerMechanism::ReadRefreshTime() {
    const std::string text = KARVO::GetRemoteParameter("BannerRefreshTime");
    // Remote values are written with a point whatever the phone's language, so they are read alike in every locale.
    // "nan" reads as a number, but is no number of seconds.
    const auto seconds = text.empty() ? 0.f : ParseNumber<float>(text);
    if (!seconds || std::isnan(*seconds)) {
        EngineLog::Warning("welm banner time refresh parse error: '{}' is not a number of seconds.", text);
    } else if (*seconds < 0.f) {
        // A period below zero would reload the banner in every frame.
        EngineLog::Warning("welm banner time refresh of {} seconds is below zero, so the period stays {} seconds.",
                           text, refreshTimer);
    } else {
        refreshTimer = *seconds > 0.f ? *seconds : DefaultRefreshTime;
    }
}

void BannerMechanism::ReadInterval() {
    const std::string text = KARVO::GetRemoteParameter("WelmBannerInterval");
    const auto parsed = text.empty() ? 0 : ParseNumber<int>(text);
    if (!parsed) EngineLog::Warning("banner config parse error: '{}' is not a whole number.", text);
    interval = parsed.value_or(0);
}

// Without an ad the turn still counts, and the strip stays empty until the next refresh.
void BannerMechanism::ShowCrossPromoBanner() {
    welmOnScreen = true;
    if (crossPromo.Obtain()) crossPromo.Show();
    if (adsProvider) adsProvider->HideBanner();
    bannerOnScreen = true;
    ++count;
}

void BannerMechanism::ShowProviderBanner() {
    if (!adsProvider) return RestartRoutine(queuedShow, ShowWhenProviderComes());
    adsProvider->ShowBanner();
    bannerOnScreen = true;
    ++count;
}

Routine BannerMechanism::ShowWhenProviderComes() {
    while (!adsProvider) co_await RealSeconds(1);
    adsProvider->ShowBanner();
}

void BannerMechanism::CatchBanner() {
    if (welmOnScreen) adsProvider->HideBanner();
}

}  // namespace Karvo
