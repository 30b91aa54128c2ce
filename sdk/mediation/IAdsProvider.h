#pragma once

#include "sdk/Sdk.h"

namespace Karvo {

/// A source of mediated ads. Its events come on the main thread, and those that end a show never inside the call.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    virtual void Initialize(bool autoInterstitialCaching) = 0;
    /// Takes effect with `Initialize`.
    virtual void SetConsent(bool hasConsent) = 0;
    virtual void StartCachingInterstitial() = 0;
    virtual bool IsInterstitialReady(const std::string& placement) const = 0;
    /// Does nothing, and raises nothing, unless an interstitial is ready.
    virtual void ShowAdWithLocation(const std::string& placement) = 0;
    virtual bool IsVideoAvailable(const std::string& placement) const = 0;
    virtual bool IsVideoShowed() const = 0;
    virtual void ShowVideo(const std::string& placement) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    Event<> AdFailEvent;
    Event<> EndOfAdEvent;
    Event<> InterstitialCachedSuccessfulEvent;
    Event<> InterstitialCachedFailEvent;
    Event<const std::string& /*placement*/> InterstitialDisplayEvent;
    Event<> InterstitialClickedEvent;
    Event<> GetInterstitialRequestEvent;

    Event<> VideoCachedSuccessfulEvent;
    Event<> VideoCachedFailEvent;
    Event<const std::string& /*placement*/> VideoDisplayEvent;
    Event<> VideoSuccessEvent;
    Event<const std::string& /*placement*/> VideoFailEvent;
    Event<> VideoCaneceledEvent;
    Event<> VideoClickEvent;
    Event<> GetVideoRequestEvent;

    Event<> BannerShowEvent;
    Event<> BannerHideEvent;
    Event<> BannerIsNotShownEvent;
    Event<const std::string& /*adUnitId*/> ClickOnBannerEvent;
};

}  // namespace Karvo
