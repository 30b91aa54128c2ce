/*
 * Puts an interstitial's names and events on the shared full-screen logic. Calls go down to the
 * base class, which chooses a source and reports back through the private overrides.
 */
#pragma once

#include "sdk/mechanisms/FullscreenMechanism.h"

namespace Karvo {

/// Shows interstitials. Each show ends in one `InterstitialCloseEvent` or one `InterstitialFailEvent`.
class InterstitialMechanism final : public FullscreenMechanism {
public:
    // The key names the remote parameter that holds the interval. With 3 there and both sources
    // ready, two provider ads are followed by one cross promotion.
    InterstitialMechanism()
        : FullscreenMechanism(Nembril::CrossPromo::AdUnit::Interstitial, "WelmInterstitialInterval") {}

    // Not const, because asking may fetch a cross-promotion ad.
    bool IsInterstitialReady(const std::string& placement) { return IsReady(placement); }
    bool IsCpInterstitalReady() { return IsCrossPromoReady(); }
    void ShowInterstitial(const std::string& placement) { Show(placement); }
    void StartCachingInterstitial();

    Engine::Event<> InterstitialCloseEvent;
    Engine::Event<> InterstitialClickEvent;
    Engine::Event<> InterstitialFailEvent;
    Engine::Event<const std::string& /*placement*/> InterstitialDisplayEvent;

private:
    void ListenTo(IAdsProvider& provider) override;
    bool IsProviderReady(const std::string& placement) const override;
    void ShowProviderAd(const std::string& placement) override;
    void OnCrossPromoShown() override;
    void OnCrossPromoClicked() override { InterstitialClickEvent.Raise(); }
    void OnCrossPromoEnded(bool failed) override;
    void OnNothingToShow() override { InterstitialFailEvent.Raise(); }
    void OnClosed();

    // True from the moment a cross-promotion ad hides the banner until `OnClosed` takes the flag
    // back.
    bool showBannerAgain = false;
};

}  // namespace Karvo
