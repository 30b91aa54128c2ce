#include "sdk/mediation/AppLovinProvider.h"

#include "framework/threads/OnMainThread.h"
#include "platform/java/JavaClass.h"
#include "platform/sdks/AttributionSdk.h"
#include "platform/sdks/SocialSdk.h"
#include "sdk/KARVO.h"

namespace Karvo {

using ::Platform::AdFormat;

void AppLovinProvider::Initialize(bool autoInterstitialCaching) {
    EngineLog::Info("START Init AppLovin");
    _impressionTracker = AddChild<AdImpressionTracker>(*this);
    _autoInterstitialCaching = autoInterstitialCaching;
    _videoId = KARVO::GetLocalParameter("applovin_video_id");
    _interstitialId = KARVO::GetLocalParameter("applovin_interstitial_id");
    _bannerId = KARVO::GetLocalParameter("applovin_banner_id");
    ChangeConsent(_consent);
    _sdk->SetUserId(::Platform::AttributionSdk::Current()->DeviceId());
    _sdk->SetListener(OnMainThread(this, &AppLovinProvider::OnSdkEvent));
    _sdk->Initialize(KARVO::GetLocalParameter("AppLovin_id"), OnMainThread(this, &AppLovinProvider::OnSdkInitialized));
    EngineLog::Info("END Init AppLivin");
}

void AppLovinProvider::ChangeConsent(bool hasConsent) {
    if (hasConsent) {
        ::Platform::JavaClass(::Platform::SocialSdk::AdSettingsClass)
            .CallStatic("setDataProcessingOptions", std::vector<std::string>(), 0, 0);
    }
    _consent = hasConsent;
    _sdk->SetHasUserConsent(hasConsent);
    _sdk->SetDoNotSell(!hasConsent);
}

void AppLovinProvider::OnSdkInitialized() {
    if (std::exchange(_sdkInitialized, true)) return;
    LoadVideo();
    if (_autoInterstitialCaching) LoadInterstitial();
    if (_isBannerWanted) ShowBanner();
}

void AppLovinProvider::OnSdkEvent(const ::Platform::MediationEvent& event) {
    if (event.kind == Kind::RevenuePaid) {
        _impressionTracker->TrackImpression(event);
    } else if (event.format == AdFormat::Rewarded) {
        OnVideoEvent(event.kind);
    } else if (event.format == AdFormat::Interstitial) {
        OnInterstitialEvent(event.kind);
    } else if (event.format == AdFormat::Banner && event.kind == Kind::Clicked) {
        ClickOnBannerEvent.Raise(event.adUnitId);
    }
}

void AppLovinProvider::RetryLater(int& failures, void (AppLovinProvider::*load)()) {
    StartRoutine(After(RealSeconds(std::exp2(++failures / 2.0)), std::bind_front(load, this)));
}

void AppLovinProvider::LoadVideo() {
    OnGetVideoRequestEvent();
    _sdk->Load(AdFormat::Rewarded, _videoId);
}

bool AppLovinProvider::IsVideoAvailable(const std::string& /*placement*/) const {
    return _sdkInitialized && _sdk->IsReady(AdFormat::Rewarded, _videoId);
}

void AppLovinProvider::ShowVideo(const std::string& placement) {
    if (!IsVideoAvailable(placement)) {
        StartRoutine(After(EndOfFrame(), [this] { VideoFailEvent.Raise(_lastVideoPlacement); }));
        return;
    }
    _lastVideoPlacement = placement;
    _isVideoShowed = true;
    _sdk->Show(AdFormat::Rewarded, _videoId, placement);
}

void AppLovinProvider::OnVideoEvent(Kind kind) {
    switch (kind) {
        case Kind::Loaded:
            _retryAttempt = 0;
            return OnVideoCachedSuccessfulEvent();
        case Kind::LoadFailed:
            OnVideoCachedFailEvent();
            return RetryLater(_retryAttempt, &AppLovinProvider::LoadVideo);
        case Kind::Displayed: return OnVideoDisplayEvent();
        case Kind::Clicked: return OnVideoClickEvent();
        case Kind::RewardReceived: _wasRewarded = true; return;
        case Kind::DisplayFailed:
            _wasRewarded = false;
            VideoFailEvent.Raise(_lastVideoPlacement);
            _isVideoShowed = false;
            return LoadVideo();
        case Kind::Hidden:
            StartRoutine(EndVideo());
            _isVideoShowed = false;
            return LoadVideo();
        case Kind::RevenuePaid: return;
    }
}

Routine AppLovinProvider::EndVideo() {
    co_await RealSeconds(0.5);  // Some networks report the reward only after the ad has been dismissed.
    (std::exchange(_wasRewarded, false) ? VideoSuccessEvent : VideoCaneceledEvent).Raise();
}

void AppLovinProvider::LoadInterstitial() {
    if (!_sdkInitialized) return;
    _sdk->Load(AdFormat::Interstitial, _interstitialId);
    GetInterstitialRequestEvent.Raise();
}

void AppLovinProvider::StartCachingInterstitial() {
    if (!_autoInterstitialCaching) LoadInterstitial();
}

bool AppLovinProvider::IsInterstitialReady(const std::string& /*placement*/) const {
    return _sdkInitialized && _sdk->IsReady(AdFormat::Interstitial, _interstitialId);
}

void AppLovinProvider::ShowAdWithLocation(const std::string& placement) {
    if (!IsInterstitialReady(placement)) return;
    _lastInterstitialPlacement = placement;
    _sdk->Show(AdFormat::Interstitial, _interstitialId, placement);
}

void AppLovinProvider::OnInterstitialEvent(Kind kind) {
    switch (kind) {
        case Kind::Loaded:
            _retryInterstitialAttempt = 0;
            return InterstitialCachedSuccessfulEvent.Raise();
        case Kind::LoadFailed:
            InterstitialCachedFailEvent.Raise();
            return RetryLater(_retryInterstitialAttempt, &AppLovinProvider::LoadInterstitial);
        case Kind::Displayed: return InterstitialDisplayEvent.Raise(_lastInterstitialPlacement);
        case Kind::Clicked: return InterstitialClickedEvent.Raise();
        case Kind::DisplayFailed:
        case Kind::Hidden:
            (kind == Kind::Hidden ? EndOfAdEvent : AdFailEvent).Raise();
            return LoadInterstitial();
        case Kind::RewardReceived:
        case Kind::RevenuePaid: return;
    }
}

void AppLovinProvider::ShowBanner() {
    _isBannerWanted = true;
    if (!_sdkInitialized) return;
    BannerShowEvent.Raise();
    if (!_isBannerWanted) return;  // A listener has hidden it, to keep it off another banner.
    if (!std::exchange(_isBannerCreated, true)) _sdk->CreateBanner(_bannerId);
    _sdk->ShowBanner(_bannerId);
}

void AppLovinProvider::HideBanner() {
    _isBannerWanted = false;
    if (!_sdkInitialized) return;
    _sdk->HideBanner(_bannerId);
    BannerHideEvent.Raise();
}

}  // namespace Karvo
