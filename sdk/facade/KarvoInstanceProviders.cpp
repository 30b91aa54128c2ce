// The half of `KarvoInstance` that starts the outside SDKs.

#include "engine/core/Text.h"
#include "framework/Core.h"
#include "framework/log/Log.h"
#include "framework/threads/OnMainThread.h"
#include "platform/sdks/SocialSdk.h"
#include "privacy/consent/IConsentService.h"
#include "privacy/remoteconfig/IFirebaseRemoteConfigService.h"
#include "sdk/KARVO.h"
#include "sdk/facade/KarvoInstance.h"
#include "sdk/mediation/AppLovinProvider.h"

namespace Karvo {

using namespace Nembril;

namespace {

using MediationProvider = AppLovinProvider;

// Without a consent service the status counts as Unknown, which keeps attribution, and the ads
// behind it, from starting.
ConsentStatus StatusOf(ConsentType type) {
    auto consent = Core::GetService<IConsentService>();
    return consent ? consent->GetConsentStatus(type) : ConsentStatus::Unknown;
}

}  // namespace

void KarvoInstance::CheckAndInitProviders() {
    // A refusal is an answer too: attribution then starts with its consent set to false. Only
    // Unknown holds it back.
    if (!appsFlyer && StatusOf(ConsentType::Analytics) != ConsentStatus::Unknown) StartAttribution();
    // The mechanism has to exist before the ads start, because `InitAds` hands it the provider
    // without checking for null.
    if (!bannerMechanism) {
        bannerMechanism = AddChild<BannerMechanism>(*this);
        bannerMechanism->BannerShown.Subscribe(this, [] { KARVO::BannerDisplayEvent.Raise(); });
    }
    StartAdsWhenReady();
    UpdateSocialSdk();
    analyticsTracker->TrackNoTablet();
}

void KarvoInstance::StartAttribution() {
    appsFlyer = AddChild<AppsFlyerProvider>(*this);
    appsFlyer->ReceivedConversionData.Subscribe(this, [this] {
        if (const auto& data = appsFlyer->ConversionData()) KARVO::ReceivedConversionData.Raise(*data);
    });
    // Consent is set before `Initialize`, so the provider does not start without the user's
    // choice.
    appsFlyer->SetConsent(StatusOf(ConsentType::Analytics) == ConsentStatus::Granted);
    appsFlyer->Initialize(FindLocal("AppsFlyer_appId").value_or(""), FindLocal("AppsFlyer_devKey").value_or(""));
}

void KarvoInstance::StartAdsWhenReady() {
    if (adsInitialized || !appsFlyer) return;
    auto remote = Core::GetService<IFirebaseRemoteConfigService>();
    const bool awaitsValues = remote && !remote->IsRemoteConfigLoaded() && !remoteConfigAnswered;
    if (awaitsValues && IsOn("initialize_after_remote_config")) return;
    // Set before the routine starts, so that further passes during its waits do not start a second
    // one.
    adsInitialized = true;
    StartRoutine(WaitAndInitAds());
}

Routine KarvoInstance::WaitAndInitAds() {
    co_await EndOfFrame();
    const bool waitsForDeepLink = IsOn("wait_for_deeplink");
    // This wait runs its full length even if the data comes early. If there is still none
    // afterwards, the ads wait for the event itself, with no time limit.
    if (waitsForDeepLink && isFirstSession) co_await RealSeconds(DeepLinkWaitTime());
    if (waitsForDeepLink && !appsFlyer->HasConversionData()) {
        awaitedConversionData = appsFlyer->ReceivedConversionData.Subscribe([this] { InitAds(); });
    } else {
        InitAds();
    }
}

// The second key is read only when the first is absent. "3.5" gives 3.5 seconds, while "abc" under
// the first key gives 6 and the second key is not tried.
double KarvoInstance::DeepLinkWaitTime() const {
    const auto text = FindLocal("deeplink_wait_time").value_or(FindLocal("deepling_wait_time").value_or(""));
    // Read alike in every locale, as the list is written, and never endless.
    const auto seconds = ParseNumber<double>(text);
    return seconds && std::isfinite(*seconds) ? *seconds : 6.0;
}

void KarvoInstance::InitAds() {
    awaitedConversionData.reset();
    // The service is tested first, so a missing one leaves the flag as it was. Once the flag is
    // set, `BannerMechanism::ShowBanner` accepts requests, and a provider banner asked for before
    // `SetAdsProvider` waits in its queue.
    if (!Core::GetService<IConsentService>() || std::exchange(KARVO::initializationComplete, true)) return;
    EngineLog::Guard("KARVO.InitializationStartEvent", [] { KARVO::InitializationStartEvent.Raise(); });

    IAdsProvider& provider = AddChild<MediationProvider>(*this);
    provider.SetConsent(StatusOf(ConsentType::PrivacyPolicy) == ConsentStatus::Granted);
    provider.BannerShowEvent.Subscribe(this, [this] {
        analyticsTracker->TrackDisplay(AdType::banner, "");
        KARVO::BannerDisplayEvent.Raise();
    });
    provider.Initialize(!IsOn("manual_interstitial_caching"));
    bannerMechanism->SetAdsProvider(provider);
    interstitialMechanism->SetAdsProvider(provider);
    rewardedMechanism->SetAdsProvider(provider);
}

void KarvoInstance::UpdateSocialSdk() {
    const auto social = ::Platform::SocialSdk::Current();
    if (!social->IsInitialized()) {
        // The flag is set before the id is checked, so a missing id is logged once and not on
        // every pass.
        if (std::exchange(isFbInitStarted, true)) return;
        const std::string appId = FindLocal("Facebook_appId").value_or("");
        if (appId.empty()) return Log::Warning("KARVO :: 'Facebook_appId' is missing, so that SDK is not started.");
        return social->Initialize({.appId = appId}, OnMainThread(this, &KarvoInstance::OnSocialSdkInitialized));
    }
    if (!isFbCcpaSet && StatusOf(ConsentType::PrivacyPolicy) == ConsentStatus::Granted) {
        social->SetDataProcessingOptions({});
        isFbCcpaSet = true;
    }
    const ConsentStatus tracking = StatusOf(ConsentType::AdvertisingIdentifier);
    // Repeated on each pass, so a changed answer reaches the SDK at the next one.
    if (tracking != ConsentStatus::Unknown) social->SetAdvertiserTrackingEnabled(tracking == ConsentStatus::Granted);
}

void KarvoInstance::OnSocialSdkInitialized() {
    KARVO::FbInitComplete.Raise();
    // The pass that started the SDK returned before the consent settings below its check, so
    // another pass is needed to apply them.
    CheckAndInitProviders();
}

}  // namespace Karvo
