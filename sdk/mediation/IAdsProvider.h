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

    Engine::Event<> AdFailEvent;
    Engine::Event<> EndOfAdEvent;
    Engine::Event<> InterstitialCachedSuccessfulEvent;
    Engine::Event<> InterstitialCachedFailEvent;
    Engine::Event<const std::string& /*placement*/> InterstitialDisplayEvent;
    Engine::Event<> InterstitialClickedEvent;
    Engine::Event<> GetInterstitialRequestEvent;

    Engine::Event<> VideoCachedSuccessfulEvent;
    Engine::Event<> VideoCachedFailEvent;
    Engine::Event<const std::string& /*placement*/> VideoDisplayEvent;
    Engine::Event<> VideoSuccessEvent;
    Engine::Event<const std::string& /*placement*/> VideoFailEvent;
    Engine::Event<> VideoCaneceledEvent;
    Engine::Event<> VideoClickEvent;
    Engine::Event<> GetVideoRequestEvent;

    Engine::Event<> BannerShowEvent;
    Engine::Event<> BannerHideEvent;
    Engine::Event<> BannerIsNotShownEvent;
    Engine::Event<const std::string& /*adUnitId*/> ClickOnBannerEvent;
};

}  // namespace Karvo
