#pragma once

#include "engine/routines/Task.h"
#include "platform/text/PropertyList.h"
#include "sdk/analytics/AnalyticsTracker.h"
#include "sdk/attribution/AppsFlyerProvider.h"
#include "sdk/mechanisms/BannerMechanism.h"
#include "sdk/mechanisms/InterstitialMechanism.h"
#include "sdk/mechanisms/RewardedMechanism.h"

namespace Karvo {

/// The component behind `KARVO`, on the object that is the parent of all the SDK's others. It starts the outside SDKs:
/// the social network's at once, attribution when the analytics consent has an answer, and mediation after attribution
/// and the waits that the packaged configuration asks for. Each of these steps happens once.
class KarvoInstance final : public Engine::Component {
public:
    void Start();
    bool WasDestroyed() const { return wasDestroyed; }
    std::optional<std::string> FindLocal(std::string_view key) const;
    void EnterReviewMode();

    Engine::Ref<InterstitialMechanism> interstitialMechanism;
    Engine::Ref<RewardedMechanism> rewardedMechanism;
    Engine::Ref<BannerMechanism> bannerMechanism;
    Engine::Ref<AnalyticsTracker> analyticsTracker;

private:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override { wasDestroyed = true; }

    void LoadConfiguration();
    bool IsOn(std::string_view key) const { return FindLocal(key) == "TRUE"; }
    void WireMechanisms();
    void ListenToServices();
    void OnCoreInitialization();
    void OnCoreDeinitialization();
    void FetchRemoteConfig();
    void OnRemoteConfigAnswered(bool succeeded);
    Engine::Task<> ShowReviewPopup();

    /// Takes every step that has become possible, and may be repeated at will.
    void CheckAndInitProviders();
    void StartAttribution();
    void StartAdsWhenReady();
    Engine::Routine WaitAndInitAds();
    double DeepLinkWaitTime() const;
    void InitAds();
    void UpdateSocialSdk();
    void OnSocialSdkInitialized();

    std::optional<::Platform::PropertyList> configuration;
    Engine::Ref<AppsFlyerProvider> appsFlyer;
    Engine::Subscription awaitedConversionData;
    Engine::Subscription awaitedRemoteConfigPlugin;
    bool isFirstSession = false;
    bool remoteConfigAnswered = false;
    bool adsInitialized = false;
    bool isFbInitStarted = false;
    bool isFbCcpaSet = false;
    bool isPaused = false;
    bool reviewPopupShowed = false;
    bool wasDestroyed = false;
};

}  // namespace Karvo
