/*
 * Puts the mediation SDK behind the IAdsProvider events. Initialize reads the ad unit ids and
 * hands over the two callbacks, OnSdkInitialized starts the first loads, and OnSdkEvent sorts what
 * the SDK reports by kind and format. Loading, showing and loading again form a loop for videos
 * and interstitials, driven by the reported events. Until sdkInitialized is set, nothing is loaded
 * or shown, but a wish for a banner is kept in isBannerWanted.
 */
#include "sdk/mediation/AppLovinProvider.h"

#include "framework/threads/OnMainThread.h"
#include "platform/java/JavaClass.h"
#include "platform/sdks/AttributionSdk.h"
#include "platform/sdks/SocialSdk.h"
#include "sdk/KARVO.h"

namespace Karvo {

using namespace Nembril;

using ::Platform::AdFormat;

void AppLovinProvider::Initialize(bool cachesInterstitials) {
    EngineLog::Info("START Init AppLovin");
    impressionTracker = AddChild<AdImpressionTracker>(*this);
    autoInterstitialCaching = cachesInterstitials;
    videoId = KARVO::GetLocalParameter("applovin_video_id");
    interstitialId = KARVO::GetLocalParameter("applovin_interstitial_id");
    bannerId = KARVO::GetLocalParameter("applovin_banner_id");
    // SetConsent only stores its value, so this is where it reaches the SDK, ahead of the SDK's
    // own initialisation.
    ChangeConsent(consent);
    sdk->SetUserId(::Platform::AttributionSdk::Current()->DeviceId());
    // The listener is in place before initialisation starts, so that no early event is lost. The
    // ids are read above because OnSdkInitialized loads with them at once.
    sdk->SetListener(OnMainThread(this, &AppLovinProvider::OnSdkEvent));
    sdk->Initialize(KARVO::GetLocalParameter("AppLovin_id"), OnMainThread(this, &AppLovinProvider::OnSdkInitialized));
    EngineLog::Info("END Init AppLivin");
}

void AppLovinProvider::ChangeConsent(bool hasConsent) {
    if (hasConsent) {
        ::Platform::JavaClass(::Platform::SocialSdk::AdSettingsClass)
            .CallStatic("setDataProcessingOptions", std::vector<std::string>(), 0, 0);
    }
    consent = hasConsent;
    sdk->SetHasUserConsent(hasConsent);
    sdk->SetDoNotSell(!hasConsent);
}

void AppLovinProvider::OnSdkInitialized() {
    // A repeated callback stops here, so the first loads are made once. The flag must be set
    // before the calls below, since LoadInterstitial and ShowBanner return early without it.
    if (std::exchange(sdkInitialized, true)) return;
    LoadVideo();
    if (autoInterstitialCaching) LoadInterstitial();
    if (isBannerWanted) ShowBanner();  // Asked for while the SDK was starting, and not hidden since.
}

void AppLovinProvider::OnSdkEvent(const ::Platform::MediationEvent& event) {
    // Revenue is tested before the format because it can be reported for any of them. The
    // RevenuePaid cases in the two switches below are therefore not reached from here.
    if (event.kind == Kind::RevenuePaid) {
        impressionTracker->TrackImpression(event);
    } else if (event.format == AdFormat::Rewarded) {
        OnVideoEvent(event.kind);
    } else if (event.format == AdFormat::Interstitial) {
        OnInterstitialEvent(event.kind);
    } else if (event.format == AdFormat::Banner && event.kind == Kind::Clicked) {
        ClickOnBannerEvent.Raise(event.adUnitId);
    }
}

// Waits 2^(failures / 2) seconds, counting the new failure first: about 1.4 s after the first, 2 s
// after the second, 4 s after the fourth and 32 s after the tenth. Dividing by 2.0 keeps the half
// steps. The counter belongs to the caller, which sets it back to 0 when a load succeeds.
void AppLovinProvider::RetryLater(int& failures, void (AppLovinProvider::*load)()) {
    StartRoutine(After(RealSeconds(std::exp2(++failures / 2.0)), std::bind_front(load, this)));
}

void AppLovinProvider::LoadVideo() {
    OnGetVideoRequestEvent();
    sdk->Load(AdFormat::Rewarded, videoId);
}

bool AppLovinProvider::IsVideoAvailable(const std::string& /*placement*/) const {
    return sdkInitialized && sdk->IsReady(AdFormat::Rewarded, videoId);
}

void AppLovinProvider::ShowVideo(const std::string& placement) {
    if (!IsVideoAvailable(placement)) {
        // Put off to the end of the frame, so that the failure is not raised inside the caller's
        // own call.
        StartRoutine(After(EndOfFrame(), [this] { VideoFailEvent.Raise(lastVideoPlacement); }));
        return;
    }
    // Kept before showing, because OnVideoEvent gets only the kind of an event and takes the
    // placement from here.
    lastVideoPlacement = placement;
    isVideoShowed = true;
    sdk->Show(AdFormat::Rewarded, videoId, placement);
}

void AppLovinProvider::OnVideoEvent(Kind kind) {
    switch (kind) {
        case Kind::Loaded: retryAttempt = 0; return OnVideoCachedSuccessfulEvent();
        case Kind::LoadFailed: OnVideoCachedFailEvent(); return RetryLater(retryAttempt, &AppLovinProvider::LoadVideo);
        case Kind::Displayed: return OnVideoDisplayEvent();
        case Kind::Clicked: return OnVideoClickEvent();
        // Only noted here. Which event the game gets is decided by EndVideo, after the ad has been
        // hidden.
        case Kind::RewardReceived: wasRewarded = true; return;
        case Kind::DisplayFailed:
            wasRewarded = false;
            VideoFailEvent.Raise(lastVideoPlacement);
            isVideoShowed = false;
            return LoadVideo();
        case Kind::Hidden:
            // The outcome follows half a second later, while the next video already starts
            // loading.
            StartRoutine(EndVideo());
            isVideoShowed = false;
            return LoadVideo();
        case Kind::RevenuePaid: return;
    }
}

// Reads the flag at the end of the wait, so a reward reported 0.2 s after the ad was hidden still
// gives VideoSuccessEvent. Without one by then, VideoCaneceledEvent is raised. The exchange clears
// the flag for the next video.
Routine AppLovinProvider::EndVideo() {
    co_await RealSeconds(0.5);  // Some networks report the reward only after the ad has been dismissed.
    (std::exchange(wasRewarded, false) ? VideoSuccessEvent : VideoCaneceledEvent).Raise();
}

void AppLovinProvider::LoadInterstitial() {
    if (!sdkInitialized) return;
    sdk->Load(AdFormat::Interstitial, interstitialId);
    GetInterstitialRequestEvent.Raise();
}

// With automatic caching the first load comes from OnSdkInitialized, so a call has nothing to add.
// Without it the game asks for the first load here, once the SDK has initialised. After a show has
// ended, the next one is loaded in both modes.
void AppLovinProvider::StartCachingInterstitial() {
    if (!autoInterstitialCaching) LoadInterstitial();
}

bool AppLovinProvider::IsInterstitialReady(const std::string& /*placement*/) const {
    return sdkInitialized && sdk->IsReady(AdFormat::Interstitial, interstitialId);
}

void AppLovinProvider::ShowAdWithLocation(const std::string& placement) {
    if (!IsInterstitialReady(placement)) return;
    lastInterstitialPlacement = placement;
    sdk->Show(AdFormat::Interstitial, interstitialId, placement);
}

void AppLovinProvider::OnInterstitialEvent(Kind kind) {
    switch (kind) {
        case Kind::Loaded: retryInterstitialAttempt = 0; return InterstitialCachedSuccessfulEvent.Raise();
        case Kind::LoadFailed:
            InterstitialCachedFailEvent.Raise();
            return RetryLater(retryInterstitialAttempt, &AppLovinProvider::LoadInterstitial);
        case Kind::Displayed: return InterstitialDisplayEvent.Raise(lastInterstitialPlacement);
        case Kind::Clicked: return InterstitialClickedEvent.Raise();
        case Kind::DisplayFailed:
        // Both endings use up the loaded ad, so each loads another. Only the event raised differs.
        case Kind::Hidden: (kind == Kind::Hidden ? EndOfAdEvent : AdFailEvent).Raise(); return LoadInterstitial();
        case Kind::RewardReceived:
        case Kind::RevenuePaid: return;
    }
}

// Both remember what was asked before the SDK has answered, so that the banner shown then is the one last wanted.
void AppLovinProvider::ShowBanner() {
    isBannerWanted = true;
    if (!sdkInitialized) return;
    // Raised before the banner appears, which gives listeners the chance to call HideBanner and so
    // stop it on the next line.
    BannerShowEvent.Raise();
    if (!isBannerWanted) return;  // A listener has hidden it, to keep it off another banner.
    // The banner is created on the first show only. Later shows reuse it.
    if (!std::exchange(isBannerCreated, true)) sdk->CreateBanner(bannerId);
    sdk->ShowBanner(bannerId);
}

void AppLovinProvider::HideBanner() {
    // Cleared before the check below, so that hiding also cancels a banner asked for while the SDK
    // was starting.
    isBannerWanted = false;
    if (!sdkInitialized) return;
    sdk->HideBanner(bannerId);
    BannerHideEvent.Raise();
}

}  // namespace Karvo
