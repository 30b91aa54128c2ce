#pragma once

#include <functional>
#include <string>

#include "platform/Pluggable.h"

namespace Platform {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial };

/// Something that happened to an ad unit. The last three fields describe an ad that is being shown.
struct MediationEvent {
    enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RewardReceived, Hidden, RevenuePaid };

    Kind kind = Kind::Loaded;
    AdFormat format = AdFormat::Banner;
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    double revenue = 0;  ///< In US dollars.
};

/// The outside SDK that loads and shows other companies' ads. It is called on the main thread and answers on any,
/// never inside a call. Every `Show` ends in one `DisplayFailed` or one `Hidden`.
class MediationSdk : public Pluggable<MediationSdk> {
public:
    virtual std::string Version() const { return {}; }
    virtual void SetUserId(const std::string& /*userId*/) {}
    virtual void SetHasUserConsent(bool /*consented*/) {}
    virtual void SetDoNotSell(bool /*doNotSell*/) {}
    virtual void SetListener(std::function<void(const MediationEvent&)> /*listener*/) {}
    virtual void Initialize(const std::string& /*sdkKey*/, std::function<void()> /*initialized*/) {}

    virtual void Load(AdFormat /*format*/, const std::string& /*adUnitId*/) {}
    virtual bool IsReady(AdFormat /*format*/, const std::string& /*adUnitId*/) const { return false; }
    virtual void Show(AdFormat /*format*/, const std::string& /*adUnitId*/, const std::string& /*placement*/) {}

    /// Creates the banner, hidden, at the bottom centre of the screen.
    virtual void CreateBanner(const std::string& /*adUnitId*/) {}
    virtual void ShowBanner(const std::string& /*adUnitId*/) {}
    virtual void HideBanner(const std::string& /*adUnitId*/) {}

    virtual void ShowDebugger() {}
};

}  // namespace Platform
