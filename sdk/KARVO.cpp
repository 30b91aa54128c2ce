/*
 * Static calls become calls on one KarvoInstance, which is created on first need, or on a service
 * that Core hands out. The ad calls and the packaged parameters go through Instance() and then
 * test the pointer of the mechanism they need. Events, user properties, crash reports and remote
 * parameters look their service up on each call and do not start the SDK. GetParameter joins both
 * ways, so it starts the SDK only when the remote value is empty.
 */
#include "sdk/KARVO.h"

#include "engine/runtime/Module.h"
#include "framework/Core.h"
#include "platform/java/Android.h"
#include "privacy/analytics/IFirebaseService.h"
#include "privacy/consent/IConsentService.h"
#include "privacy/crashes/IFirebaseCrashlyticsService.h"
#include "privacy/remoteconfig/IFirebaseRemoteConfigService.h"
#include "sdk/facade/KarvoInstance.h"
#include "sdk/utilities/DeviceRegionMechanism.h"

namespace Karvo {

using namespace Nembril;

namespace {

/// The SDK starts at most once for each runtime.
struct Started final : Module {
    // The flag is a static that outlives the module, so it is cleared here. Otherwise the next
    // runtime in the same process would report that ads initialisation had already begun.
    ~Started() override { KARVO::initializationComplete = false; }

    // Kept apart from the reference: a destroyed instance must not look like one that was never
    // started, or a late call would build a second SDK.
    bool wasStarted = false;
    Ref<KarvoInstance> instance;
};

}  // namespace

KarvoInstance* KARVO::Instance() {
    Started& started = ModuleOf<Started>();
    // The flag is set before anything is created, and the reference is stored before Start() runs.
    // A KARVO call made from inside Start() therefore gets the instance that is being built
    // instead of starting another.
    if (!std::exchange(started.wasStarted, true)) {
        SceneObject& root = SceneObject::Create("KARVO");
        root.SurviveSceneLoads();
        started.instance = root.Add<KarvoInstance>();
        started.instance->Start();
    }
    // Tested on every call, because the scene object can be destroyed while the module lives on.
    KarvoInstance* instance = started.instance.Get();
    return instance && !instance->WasDestroyed() ? instance : nullptr;
}

void KARVO::StartKARVO() {
    Instance();
}

void KARVO::ShowBanner() {
    if (auto* sdk = Instance(); sdk && sdk->bannerMechanism) sdk->bannerMechanism->ShowBanner();
}

void KARVO::HideBanner() {
    if (auto* sdk = Instance(); sdk && sdk->bannerMechanism) sdk->bannerMechanism->HideBanner(true);
}

bool KARVO::IsInterstitialReady(const std::string& placement) {
    auto* sdk = Instance();
    return sdk && sdk->interstitialMechanism && sdk->interstitialMechanism->IsInterstitialReady(placement);
}

void KARVO::ShowInterstitial(const std::string& placement) {
    auto* sdk = Instance();
    if (!sdk || !sdk->interstitialMechanism) return;
    // The banner mechanism hears of the full-screen ad before it is shown, and only if one is
    // ready. The show itself is requested either way, because a request without a ready ad must
    // also end in an event.
    if (sdk->interstitialMechanism->IsInterstitialReady(placement) && sdk->bannerMechanism)
        sdk->bannerMechanism->FullscreenAdShowed();
    sdk->interstitialMechanism->ShowInterstitial(placement);
}

void KARVO::StartCachingInterstitial() {
    if (auto* sdk = Instance(); sdk && sdk->interstitialMechanism)
        sdk->interstitialMechanism->StartCachingInterstitial();
}

bool KARVO::IsRewardedReady(const std::string& placement) {
    auto* sdk = Instance();
    return sdk && sdk->rewardedMechanism && sdk->rewardedMechanism->IsRewardedReady(placement);
}

void KARVO::ShowRewarded(const std::string& placement) {
    auto* sdk = Instance();
    if (!sdk || !sdk->rewardedMechanism) return;
    // Same order as for interstitials: readiness, then the banner, then the request in both cases.
    if (sdk->rewardedMechanism->IsRewardedReady(placement) && sdk->bannerMechanism)
        sdk->bannerMechanism->FullscreenAdShowed();
    sdk->rewardedMechanism->ShowRewarded(placement);
}

bool KARVO::IsRewardedShowed() {
    auto* sdk = Instance();
    return sdk && sdk->rewardedMechanism && sdk->rewardedMechanism->IsRewardedShowed();
}

void KARVO::TrackNoRewardedVideo(const std::string& placement) {
    if (auto* sdk = Instance(); sdk && sdk->analyticsTracker)
        sdk->analyticsTracker->TrackAdFail(AdType::rewarded, placement);
}

void KARVO::SendEvent(const std::string& name) {
    if (auto analytics = Core::GetService<IFirebaseService>()) analytics->LogEvent(name);
}

void KARVO::SendEvent(const std::string& name, const Parameters& parameters) {
    if (auto analytics = Core::GetService<IFirebaseService>()) analytics->LogEvent(name, parameters);
}

void KARVO::SetProperty(const std::string& propertyName, const std::string& propertyValue) {
    if (auto analytics = Core::GetService<IFirebaseService>())
        analytics->SetUserPropertyString(propertyName, propertyValue);
}

void KARVO::CrashlyticsSetCustomKey(const std::string& key, const std::variant<std::string, int, float, bool>& value) {
    if (auto crashes = Core::GetService<IFirebaseCrashlyticsService>()) crashes->SetCustomKey(key, value);
}

void KARVO::CrashlyticsLogMessage(const std::string& message) {
    if (auto crashes = Core::GetService<IFirebaseCrashlyticsService>()) crashes->LogMessage(message);
}

void KARVO::CrashlyticsSetUserId(const std::string& identifier) {
    if (auto crashes = Core::GetService<IFirebaseCrashlyticsService>()) crashes->SetUserId(identifier);
}

void KARVO::CrashlyticsLogException(const std::exception& exception) {
    if (auto crashes = Core::GetService<IFirebaseCrashlyticsService>()) crashes->LogException(exception);
}

void KARVO::SetCrashlyticsCollectionEnabled(bool enabled) {
    if (auto crashes = Core::GetService<IFirebaseCrashlyticsService>())
        crashes->SetCrashlyticsCollectionEnabled(enabled);
}

std::string KARVO::GetLocalParameter(const std::string& key) {
    auto* sdk = Instance();
    // A destroyed SDK, an unread property list and an absent key all end in the same empty text.
    return sdk ? sdk->FindLocal(key).value_or("") : "";
}

std::string KARVO::GetRemoteParameter(const std::string& key) {
    auto remote = Core::GetService<IFirebaseRemoteConfigService>();
    return remote ? remote->Find(key).value_or("") : "";
}

std::string KARVO::GetParameter(const std::string& key) {
    // An empty remote value cannot blank out a packaged one: remote "" with packaged "TRUE" gives
    // "TRUE", while remote "FALSE" with packaged "TRUE" gives "FALSE".
    std::string remote = GetRemoteParameter(key);
    return remote.empty() ? GetLocalParameter(key) : remote;
}

std::string KARVO::GetAppId() {
    return GetLocalParameter("appId");
}

std::string KARVO::GetDeviceRegion() {
    // The region comes from a static method; the instance is asked for only to start the SDK and
    // to notice that it is gone.
    return Instance() ? DeviceRegionMechanism::GetDeviceLocalization() : "";
}

Task<> KARVO::ShowConsent() {
    if (auto consent = Core::GetService<IConsentService>()) {
        // Both consents are combined into one request. Without a consent service the task simply
        // completes.
        co_await consent->AskForConsentAsync(ConsentType::PrivacyPolicy | ConsentType::Analytics);
    }
}

void KARVO::SetReviewMode(bool reviewMode) {
    // Passing false still starts the SDK but undoes nothing.
    if (auto* sdk = Instance(); sdk && reviewMode) sdk->EnterReviewMode();
}

void KARVO::ShowWifiSettings() {
    // The intent is started from the current activity, so it needs no new-task flag, which Android
    // demands from other contexts.
    const auto intent = ::Platform::JavaClass("android.content.Intent").New("android.settings.WIFI_SETTINGS");
    ::Platform::Android::CurrentActivity().Call("startActivity", intent);
}

}  // namespace Karvo
