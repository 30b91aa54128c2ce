#pragma once

#include "foundation/core/SingletonBehaviour.h"

namespace HarnodLib {

/// The game's only door to ads.
class AdsManager final : public SingletonBehaviour<AdsManager> {
public:
    /// False means that nothing has happened. True means that `AdOpenedEvent` has been raised and that exactly one
    /// `AdClosedOrErrorEvent` follows, with `onSuccess` right after it if the reward was earned.
    bool TryShowRewardedVideo(const std::string& /*placement*/, std::function<void()> /*onSuccess*/) { return false; }
    /// One opportunity for an interstitial. True also when the pacing declines it.
    bool TryShowInterstitial(const std::string& /*placement*/) { return true; }
    bool IsRewardedVideoReady(const std::string& /*placement*/) const { return false; }
    bool CanShowRewardedVideo() const { return true; }

    static inline Event<> AdOpenedEvent;
    static inline Event<> AdClosedOrErrorEvent;
    static inline Event<bool> RewardedVideoAvailabilityChangedEvent;
};

}  // namespace HarnodLib
