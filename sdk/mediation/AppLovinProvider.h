#pragma once

#include "platform/sdks/MediationSdk.h"
#include "sdk/analytics/AdImpressionTracker.h"
#include "sdk/mediation/IAdsProvider.h"

namespace Karvo {

/// Drives the mediation SDK. It keeps a rewarded video and an interstitial loaded, and retries failed loads for ever
/// with a growing delay. All its waits count real time, since an open ad stops game time.
class AppLovinProvider : public Engine::Component, public IAdsProvider {
public:
    void Initialize(bool cachesInterstitials) override;
    void SetConsent(bool hasConsent) override { consent = hasConsent; }
    void ChangeConsent(bool hasConsent);

    void StartCachingInterstitial() override;
    bool IsInterstitialReady(const std::string& placement) const override;
    void ShowAdWithLocation(const std::string& placement) override;
    bool IsVideoAvailable(const std::string& placement) const override;
    bool IsVideoShowed() const override { return isVideoShowed; }
    void ShowVideo(const std::string& placement) override;
    /// A banner that is asked for while the SDK is still initialising appears when it has.
    void ShowBanner() override;
    void HideBanner() override;

protected:
    virtual void OnGetVideoRequestEvent() { GetVideoRequestEvent.Raise(); }
    virtual void OnVideoCachedSuccessfulEvent() { VideoCachedSuccessfulEvent.Raise(); }
    virtual void OnVideoCachedFailEvent() { VideoCachedFailEvent.Raise(); }
    virtual void OnVideoClickEvent() { VideoClickEvent.Raise(); }
    virtual void OnVideoDisplayEvent() { VideoDisplayEvent.Raise(lastVideoPlacement); }

private:
    using Kind = ::Platform::MediationEvent::Kind;

    void OnSdkInitialized();
    void OnSdkEvent(const ::Platform::MediationEvent& event);
    void OnVideoEvent(Kind kind);
    void OnInterstitialEvent(Kind kind);
    void LoadVideo();
    void LoadInterstitial();
    void RetryLater(int& failures, void (AppLovinProvider::*load)());
    Engine::Routine EndVideo();

    std::shared_ptr<::Platform::MediationSdk> sdk = ::Platform::MediationSdk::Current();
    Engine::Ref<AdImpressionTracker> impressionTracker;
    std::string videoId;
    std::string interstitialId;
    std::string bannerId;
    std::string lastVideoPlacement;
    std::string lastInterstitialPlacement;
    int retryAttempt = 0;
    int retryInterstitialAttempt = 0;
    bool sdkInitialized = false;
    bool consent = false;
    bool autoInterstitialCaching = true;
    bool isVideoShowed = false;
    bool wasRewarded = false;
    bool isBannerWanted = false;
    bool isBannerCreated = false;
};

}  // namespace Karvo
