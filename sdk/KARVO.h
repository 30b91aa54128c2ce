#pragma once

#include "engine/routines/Task.h"
#include "sdk/Sdk.h"

namespace Karvo {

class KarvoInstance;

struct KARVOVersion {
    static constexpr const char* Version = "1.38.1";
};

/// The one door into the SDK. An operation that needs the SDK's components starts it first; once those have been
/// destroyed, it does nothing and gives false or an empty text. Main thread only.
///
/// Every `ShowInterstitial` ends in exactly one of `InterstitialCloseEvent` and `InterstitialFailEvent`, and every
/// `ShowRewarded` in exactly one of `VideoSuccessEvent`, `VideoCancelEvent` and `VideoFailEvent`, never inside the
/// call.
class KARVO {
public:
    KARVO() = delete;

    static void StartKARVO();
    /// Whether ads initialisation has begun. Until then banners are ignored.
    static bool InitializationComplete() { return initializationComplete; }

    static void ShowBanner();
    static void HideBanner();
    static bool IsInterstitialReady(const std::string& placement);
    static void ShowInterstitial(const std::string& placement);
    /// Loads the first interstitial when the packaged configuration asks for manual caching.
    static void StartCachingInterstitial();
    static bool IsRewardedReady(const std::string& placement);
    static void ShowRewarded(const std::string& placement);
    static bool IsRewardedShowed();
    static void TrackNoRewardedVideo(const std::string& placement);

    // These go straight to the analytics and crash-report services, and nowhere when there are none.
    static void SendEvent(const std::string& name);
    static void SendEvent(const std::string& name, const Parameters& parameters);
    static void SetProperty(const std::string& propertyName, const std::string& propertyValue);
    static void CrashlyticsSetCustomKey(const std::string& key,
                                        const std::variant<std::string, int, float, bool>& value);
    static void CrashlyticsLogMessage(const std::string& message);
    static void CrashlyticsSetUserId(const std::string& identifier);
    static void CrashlyticsLogException(const std::exception& exception);
    static void SetCrashlyticsCollectionEnabled(bool enabled);

    /// From the packaged property list. A missing value is an empty text, here and below.
    static std::string GetLocalParameter(const std::string& key);
    static std::string GetRemoteParameter(const std::string& key);
    /// The remote value unless that is empty, else the packaged one.
    static std::string GetParameter(const std::string& key);
    static std::string GetAppId();
    /// The device's two-letter country.
    static std::string GetDeviceRegion();

    /// Asks for the privacy-policy and analytics consents.
    static Engine::Task<> ShowConsent();
    /// Switching it on asks for the advertising-identifier consent, once.
    static void SetReviewMode(bool reviewMode);
    static void ShowWifiSettings();
    /// Has no effect on this platform.
    static void RegisterNotification() {}

    static inline bool initializationComplete = false;

    /// Once, when ads initialisation begins and before there is an ad provider.
    static inline Engine::Event<> InitializationStartEvent;
    static inline Engine::Event<> InterstitialDisplayEvent;
    static inline Engine::Event<> InterstitialClickEvent;
    static inline Engine::Event<> InterstitialCloseEvent;
    static inline Engine::Event<> InterstitialFailEvent;
    static inline Engine::Event<> VideoDisplayEvent;
    static inline Engine::Event<> VideoClickEvent;
    static inline Engine::Event<> VideoSuccessEvent;
    static inline Engine::Event<> VideoCancelEvent;
    static inline Engine::Event<> VideoFailEvent;
    static inline Engine::Event<> BannerDisplayEvent;
    static inline Engine::Event<> BackFromBackgroundEvent;
    static inline Engine::Event<const Parameters&> ReceivedConversionData;
    static inline Engine::Event<> FbInitComplete;
    // These belong to another platform's game service and are never raised here.
    static inline Engine::Event<> LoginInGCSuccessfullEvent;
    static inline Engine::Event<> LoginInGCFailEvent;
    static inline Engine::Event<> LoggedOutGC;

private:
    /// Starts the SDK if it has not been started. Null once it has been destroyed.
    static KarvoInstance* Instance();
};

}  // namespace Karvo
