#include "sdk/mechanisms/BannerMechanism.h"

#include "engine/core/Text.h"
#include "sdk/KARVO.h"

namespace Karvo {

void BannerMechanism::OnCreate() {
    Instance = this;
    for (Event<>* ending : {&KARVO::InterstitialCloseEvent, &KARVO::InterstitialFailEvent, &KARVO::VideoCancelEvent,
                            &KARVO::VideoFailEvent, &KARVO::VideoSuccessEvent}) {
        ending->Subscribe(this, &BannerMechanism::AfterFullscreenAd);
    }
    _crossPromo.Shown.Subscribe(this, [this] {
        if (_welmOnScreen) BannerShown.Raise();
    });
}

void BannerMechanism::SetAdsProvider(IAdsProvider& provider) {
    if (_adsProvider) _adsProvider->BannerShowEvent.Unsubscribe(this);
    _adsProvider = provider;
    provider.BannerShowEvent.Subscribe(this, &BannerMechanism::CatchBanner);
}

void BannerMechanism::ShowBanner() {
    if (!KARVO::initializationComplete || _bannerOnScreen || _interstitialOnScreen) return;
    HideBanner(true);
    _bannerShouldBeShowed = true;
    ReadRefreshTime();
    _shownAt = Time::RealNow();
    ReadInterval();
    _interval > 0 && _count % _interval == 0 ? ShowCrossPromoBanner() : ShowProviderBanner();
}

void BannerMechanism::HideBanner(bool userAction) {
    if (_welmOnScreen && _shownAt) _welmBannerTime += Time::RealNow() - *_shownAt;
    if (userAction) _bannerShouldBeShowed = false;
    _bannerOnScreen = _welmOnScreen = false;
    _shownAt.reset();
    _queuedShow.Stop();
    if (_welmBannerTime > _refreshTimer) {
        _crossPromo.Destroy();
        _welmBannerTime = 0;
    } else {
        _crossPromo.Hide();
    }
    if (_adsProvider) _adsProvider->HideBanner();
}

void BannerMechanism::FullscreenAdShowed() {
    _interstitialOnScreen = true;
    if (_bannerOnScreen) HideBanner(false);
}

void BannerMechanism::AfterFullscreenAd() {
    _interstitialOnScreen = false;
    if (_bannerShouldBeShowed) ShowBanner();
}

void BannerMechanism::OnUpdate() {
    if (_interval == 0 || !_shownAt || Time::RealNow() - *_shownAt <= _refreshTimer) return;
    HideBanner(false);
    ShowBanner();
}

void BannerMechanism::ReadRefreshTime() {
    const std::string text = KARVO::GetRemoteParameter("BannerRefreshTime");
    const auto seconds = text.empty() ? 0.f : ParseNumber<float>(text);
    if (seconds >= 0.f) {
        _refreshTimer = *seconds > 0.f ? *seconds : DefaultRefreshTime;
    } else {
        EngineLog::Warning("welm banner time refresh parse error: '{}' is not a number of seconds.", text);
    }
}

void BannerMechanism::ReadInterval() {
    const std::string text = KARVO::GetRemoteParameter("WelmBannerInterval");
    const auto interval = text.empty() ? 0 : ParseNumber<int>(text);
    if (!interval) EngineLog::Warning("banner config parse error: '{}' is not a whole number.", text);
    _interval = interval.value_or(0);
}

// Without an ad the turn still counts, and the strip stays empty until the next refresh.
void BannerMechanism::ShowCrossPromoBanner() {
    _welmOnScreen = true;
    if (_crossPromo.Obtain()) _crossPromo.Show();
    if (_adsProvider) _adsProvider->HideBanner();
    _bannerOnScreen = true;
    ++_count;
}

void BannerMechanism::ShowProviderBanner() {
    if (!_adsProvider) return RestartRoutine(_queuedShow, ShowWhenProviderComes());
    _adsProvider->ShowBanner();
    _bannerOnScreen = true;
    ++_count;
}

Routine BannerMechanism::ShowWhenProviderComes() {
    while (!_adsProvider) co_await RealSeconds(1);
    _adsProvider->ShowBanner();
}

void BannerMechanism::CatchBanner() {
    if (_welmOnScreen) _adsProvider->HideBanner();
}

}  // namespace Karvo
