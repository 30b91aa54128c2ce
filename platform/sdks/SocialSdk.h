#pragma once

#include <functional>

#include "platform/Parameters.h"
#include "platform/Pluggable.h"

namespace Platform {

/// The outside SDK of the social network. It is called on the main thread and answers on any.
class SocialSdk : public Pluggable<SocialSdk> {
public:
    /// The Java class of the network's ad SDK, with the static "setDataProcessingOptions"(texts, country, state).
    static constexpr const char* AdSettingsClass = "com.socialnetwork.ads.AdSettings";

    struct Options {
        std::string appId;
        std::string locale = "en_US";
    };

    virtual void Initialize(const Options& /*options*/, std::function<void()> /*completed*/) {}
    virtual bool IsInitialized() const { return false; }
    virtual void SetDataProcessingOptions(const std::vector<std::string>& /*options*/) {}
    virtual void SetAdvertiserTrackingEnabled(bool /*enabled*/) {}
    virtual void LogPurchase(double /*amount*/, const std::string& /*currency*/, const Parameters& /*parameters*/) {}
};

}  // namespace Platform
