/*
 * Turns the provider's and the cross-promotion ad's reports into one set of interstitial events.
 * The base class picks the source and calls back here. A banner hidden for a cross-promotion ad is
 * remembered and asked for again on closing.
 */
#include "sdk/mechanisms/InterstitialMechanism.h"

#include "sdk/KARVO.h"
#include "sdk/mechanisms/BannerMechanism.h"

namespace Karvo {

void InterstitialMechanism::StartCachingInterstitial() {
    if (adsProvider) adsProvider->StartCachingInterstitial();
}

void InterstitialMechanism::ListenTo(IAdsProvider& provider) {
    provider.EndOfAdEvent.Subscribe(this, &InterstitialMechanism::OnClosed);
    provider.InterstitialClickedEvent.Subscribe(this, [this] { InterstitialClickEvent.Raise(); });
    provider.InterstitialDisplayEvent.Subscribe(
        this, [this](const std::string& placement) { InterstitialDisplayEvent.Raise(placement); });
    provider.AdFailEvent.Subscribe(this, [this] { InterstitialFailEvent.Raise(); });
}

// The base class tests `adsProvider` before it calls this or `ShowProviderAd`, so neither checks
// it again.
bool InterstitialMechanism::IsProviderReady(const std::string& placement) const {
    return adsProvider->IsInterstitialReady(placement);
}

void InterstitialMechanism::ShowProviderAd(const std::string& placement) {
    adsProvider->ShowAdWithLocation(placement);
}

void InterstitialMechanism::OnCrossPromoShown() {
    if (BannerMechanism::BannerOnScreen()) {
        KARVO::HideBanner();
        showBannerAgain = true;
    }
    InterstitialDisplayEvent.Raise(lastPlacement);
}

// The ad is destroyed before the event, so a listener that shows the next interstitial at once
// finds the state idle and can get a new ad.
void InterstitialMechanism::OnCrossPromoEnded(bool failed) {
    DestroyCrossPromoAd();
    failed ? InterstitialFailEvent.Raise() : OnClosed();
}

void InterstitialMechanism::OnClosed() {
    if (std::exchange(showBannerAgain, false)) KARVO::ShowBanner();
    InterstitialCloseEvent.Raise();
}

}  // namespace Karvo
