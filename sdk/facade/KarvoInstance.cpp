/*
 * Start builds the SDK's components under this object, wires their events to the static ones in
 * KARVO and subscribes to the services. From then on, progress is driven by events: consent
 * changes and the end of Core's initialisation lead to CheckAndInitProviders, and the first
 * remote-configuration answer leads to StartAdsWhenReady. The packaged property list is read once
 * and answers FindLocal. Review mode and the return from the background are handled apart from
 * that chain.
 */
#include "sdk/facade/KarvoInstance.h"

#include "engine/content/Content.h"
#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "framework/Core.h"
#include "framework/log/Log.h"
#include "privacy/consent/IConsentService.h"
#include "privacy/remoteconfig/IFirebaseRemoteConfigService.h"
#include "sdk/KARVO.h"
#include "sdk/attribution/ConversionReporter.h"
#include "sdk/facade/KVCoreModules.h"
#include "sdk/testing/TesterGUI.h"
#include "sdk/utilities/DeviceRegionMechanism.h"
#include "sdk/utilities/WhitelistMechanism.h"

namespace Karvo {

using namespace Nembril;

void KarvoInstance::Start() {
    // Must come first, because the very next step already reads a packaged value.
    LoadConfiguration();
    ConversionReporter::Instance = EqualsIgnoringCase(FindLocal("KV_MidCore").value_or(""), "TRUE")
                                       ? std::make_unique<MidCoreConversionReporter>()
                                       : std::make_unique<ConversionReporter>();
    interstitialMechanism = AddChild<InterstitialMechanism>(*this);
    rewardedMechanism = AddChild<RewardedMechanism>(*this);
    // Wired before either mechanism is initialised, so that no event raised during initialisation
    // is lost.
    WireMechanisms();
    interstitialMechanism->Initialize();
    rewardedMechanism->Initialize();

    constexpr const char* firstSessionKey = "KARVO_FIRST_SESSION";
    // A missing key reads as 1 and so marks the first session; the 0 stored next makes every later
    // run read 0.
    isFirstSession = Preferences::GetInt(firstSessionKey, 1) == 1;
    if (isFirstSession) Preferences::SetInt(firstSessionKey, 0);

    AddChild<WhitelistMechanism>(*this).Initialize();
    AddChild<DeviceRegionMechanism>(*this);
    analyticsTracker = AddChild<AnalyticsTracker>(*this);

    ListenToServices();
    CheckAndInitProviders();
    // If Core came up before the SDK, the event subscribed to in ListenToServices has already
    // passed, so its handler is called directly.
    if (Core::IsInitialized()) OnCoreInitialization();
}

std::optional<std::string> KarvoInstance::FindLocal(std::string_view key) const {
    // No property list and no such key look the same to the caller.
    if (!configuration) return std::nullopt;
    const auto found = configuration->find(key);
    return found == configuration->end() ? std::nullopt : std::optional(found->second);
}

void KarvoInstance::LoadConfiguration() {
    constexpr const char* path = "Android/AndroidConfiguration";
    // A list that cannot be read leaves the configuration empty, and the SDK carries on without
    // packaged values.
    if (const auto bytes = Content::LoadTextResource(path)) configuration = ::Platform::ReadPropertyList(*bytes);
    if (!configuration) Log::WarningFormat("KARVO :: The property list '{0}' is missing or damaged.", path);
}

// Wired from the start, since a cross-promotion ad can be shown before ads are initialised and must end all the same.
void KarvoInstance::WireMechanisms() {
    // The target is captured by reference, which suits the static events of KARVO. An event that
    // belongs to a shorter-lived object must not be passed as the target.
    const auto forward = [this](Event<>& from, Event<>& to) { from.Subscribe(this, [&to] { to.Raise(); }); };
    forward(interstitialMechanism->InterstitialCloseEvent, KARVO::InterstitialCloseEvent);
    forward(interstitialMechanism->InterstitialClickEvent, KARVO::InterstitialClickEvent);
    forward(interstitialMechanism->InterstitialFailEvent, KARVO::InterstitialFailEvent);
    // The placement goes to the tracker only; the public event carries none. The tracker is read
    // when the event comes, because Start() creates it after this wiring.
    interstitialMechanism->InterstitialDisplayEvent.Subscribe(this, [this](const std::string& placement) {
        analyticsTracker->TrackDisplay(AdType::interstitial, placement);
        KARVO::InterstitialDisplayEvent.Raise();
    });

    // Shared by two events: a rewarded fill is reported when a video has been cached and also when
    // one has been cancelled.
    const auto reportFill = [this] { analyticsTracker->TrackFill(AdType::rewarded); };
    rewardedMechanism->VideoCachedSuccessfulEvent.Subscribe(this, reportFill);
    forward(rewardedMechanism->VideoCanceledEvent, KARVO::VideoCancelEvent);
    rewardedMechanism->VideoCanceledEvent.Subscribe(this, reportFill);
    forward(rewardedMechanism->VideoClickEvent, KARVO::VideoClickEvent);
    forward(rewardedMechanism->VideoSuccessEvent, KARVO::VideoSuccessEvent);
    rewardedMechanism->VideoFailEvent.Subscribe(this, [this](const std::string& placement) {
        analyticsTracker->TrackAdFail(AdType::rewarded, placement);
        KARVO::VideoFailEvent.Raise();
    });
    rewardedMechanism->VideoDisplayEvent.Subscribe(this, [this](const std::string& placement) {
        analyticsTracker->TrackDisplay(AdType::rewarded, placement);
        KARVO::VideoDisplayEvent.Raise();
    });
}

void KarvoInstance::ListenToServices() {
    if (auto consent = Core::GetService<IConsentService>()) {
        // Whichever consent changed, the providers are checked again.
        consent->ConsentStatusChanged.Subscribe(this, [this](ConsentType, ConsentStatus) { CheckAndInitProviders(); });
    } else {
        Log::Warning("KARVO :: There is no consent service, so there will be no ads.");
    }
    if (auto remote = Core::GetService<IFirebaseRemoteConfigService>()) {
        // A failed fetch counts as an answer as well, so ads that wait for the remote values are
        // not held back by it.
        remote->RemoteConfigLoadingSucceeded.Subscribe(this, [this](const auto&) { OnRemoteConfigAnswered(true); });
        remote->RemoteConfigLoadingFailed.Subscribe(this, [this] { OnRemoteConfigAnswered(false); });
    }
    Core::InitializationSucceeded.Subscribe(this, &KarvoInstance::OnCoreInitialization);
    Core::WillDeinitialize.Subscribe(this, &KarvoInstance::OnCoreDeinitialization);
}

void KarvoInstance::OnCoreInitialization() {
    Log::Info("KARVO :: OnCoreInitialization");
    // A plugin that is ready is asked at once. One that is not leaves a subscription behind, which
    // fetches when it reports success. Without the service there is no fetch.
    if (auto remote = Core::GetService<IFirebaseRemoteConfigService>(); remote && remote->IsRemoteConfigInitialized()) {
        Log::Info("KARVO :: OnCoreInitialization :: IsRemoteConfigInitialized");
        FetchRemoteConfig();
    } else if (remote) {
        awaitedRemoteConfigPlugin =
            remote->FirebaseRemoteConfigInitializedSuccessful.Subscribe([this] { FetchRemoteConfig(); });
    }
    KARVO::CrashlyticsSetCustomKey("KARVO Version", KARVOVersion::Version);
    for (const auto& [name, version] : KVCoreModules::Modules()) KARVO::CrashlyticsSetCustomKey(name, version);
    CheckAndInitProviders();
}

void KarvoInstance::OnCoreDeinitialization() {
    // Only the consent subscription is dropped, so a status that changes during the shutdown
    // cannot set off another provider check.
    if (auto consent = Core::GetService<IConsentService>()) consent->ConsentStatusChanged.Unsubscribe(this);
}

void KarvoInstance::FetchRemoteConfig() {
    // Ends the wait for the plugin, so that a repeated success event does not fetch again. On the
    // direct path there is nothing to end.
    awaitedRemoteConfigPlugin.reset();
    Log::Info("KARVO :: OnFirebaseRemoteConfigInitializedSuccessfulEvent");
    Log::Info("KARVO :: FetchRemoteConfig");
    if (auto remote = Core::GetService<IFirebaseRemoteConfigService>()) remote->FetchRemoteConfig();
}

// The first answer is remembered, since it may well come before the consent that lets ads wait for it.
void KarvoInstance::OnRemoteConfigAnswered(bool succeeded) {
    // Later answers stop here; otherwise every further fetch could add another TesterGUI.
    if (std::exchange(remoteConfigAnswered, true)) return;
    // After a successful fetch a packaged "TRUE" is enough, provided the remote value is empty.
    // The comparison is exact, so "true" does not count.
    if (succeeded && KARVO::GetParameter("TESTER_GUI_ON") == "TRUE") AddChild<TesterGUI>(*this);
    StartAdsWhenReady();
}

void KarvoInstance::EnterReviewMode() {
    // Only "FALSE", in either case, blocks the popup; a missing value lets it through. A blocked
    // call does not set the flag, so a later one can still show it.
    if (reviewPopupShowed || EqualsIgnoringCase(KARVO::GetParameter("KARVO_SHOW_IDFA_POPUP"), "FALSE")) return;
    reviewPopupShowed = true;
    ShowReviewPopup();
}

Task<> KarvoInstance::ShowReviewPopup() {
    // EnterReviewMode does not wait for this task, so errors are caught and logged here. Someone
    // who has already denied this consent is not asked again.
    try {
        auto consent = Core::GetService<IConsentService>();
        if (consent && consent->GetConsentStatus(ConsentType::AdvertisingIdentifier) != ConsentStatus::Denied) {
            co_await consent->AskForConsentAsync(ConsentType::AdvertisingIdentifier);
        }
    } catch (const std::exception&) {
        EngineLog::Error("Error while showing popup");
    }
}

void KarvoInstance::OnApplicationPause(bool paused) {
    // The exchange yields the former state, so the event is raised only on the change from paused
    // to running. Two resumes in a row raise it once.
    if (std::exchange(isPaused, paused) && !paused) KARVO::BackFromBackgroundEvent.Raise();
}

}  // namespace Karvo
