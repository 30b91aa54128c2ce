#pragma once

#include "foundation/core/SingletonBehaviour.h"

namespace Nembril {
class IFirebaseRemoteConfigService;
}

namespace HarnodLib {

/// Reads the remote values that pace the ads, anew at every read. One that is missing or does not parse is false or 0,
/// so there are no interstitials and no banner until a fetch has succeeded.
class RemoteConfigManager final : public SingletonBehaviour<RemoteConfigManager> {
public:
    /// How the time interval and the count interval combine. `Off` leaves the count out.
    enum class IntervalDependency { Off = 0, And = 1, Or = 2 };

    std::optional<std::string> GetValue(std::string_view key);

    bool IsBannerActive() { return GetBool("BANNERS_ACTIVE"); }
    bool IsInterstitialsActive() { return GetBool("INTERSTITIALS_ACTIVE"); }
    int InterstitialMinShowTimes() { return GetInt("INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT"); }
    /// In seconds of game time.
    int InterstitialTimeInterval() { return GetInt("INTERSTITIAL_AD_TIME_INTERVAL"); }
    /// In opportunities.
    int InterstitialFrequencyInterval() { return GetInt("INTERSTITIAL_AD_FREQUENCY_INTERVAL"); }
    /// May be a number that has no name.
    IntervalDependency InterstitialIntervalDependency() {
        return static_cast<IntervalDependency>(GetInt("INTERSTITIAL_AD_INTERVAL_DEPENDENCY"));
    }
    bool RvResetInterstitial() { return GetBool("RV_RESET_INT_QUEUE"); }
    bool ResetInterstitialInterval() { return GetBool("RESET_INTERSTITIAL_INTERVAL"); }

private:
    bool GetBool(std::string_view key);
    int GetInt(std::string_view key);

    Ref<Nembril::IFirebaseRemoteConfigService> _service;
};

}  // namespace HarnodLib
