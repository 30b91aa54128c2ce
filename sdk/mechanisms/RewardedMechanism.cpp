/*
 * Feeds provider reports and cross-promotion endings into the same `OnVideo...` handlers, so that
 * listeners need not know which source played. When a cross-promotion ad ends, its result is
 * reported, the ad is destroyed and a replacement is requested.
 */
#include "sdk/mechanisms/RewardedMechanism.h"

namespace Karvo {

using namespace Engine;

void RewardedMechanism::ListenTo(IAdsProvider& provider) {
    provider.VideoCachedSuccessfulEvent.Subscribe(this, &RewardedMechanism::OnVideoCachedSuccessfulEvent);
    provider.VideoDisplayEvent.Subscribe(this, &RewardedMechanism::OnVideoDisplayEvent);
    provider.VideoSuccessEvent.Subscribe(this, &RewardedMechanism::OnVideoSuccessEvent);
    provider.VideoFailEvent.Subscribe(this, &RewardedMechanism::OnVideoFailEvent);
    provider.VideoCaneceledEvent.Subscribe(this, &RewardedMechanism::OnVideoCanceledEvent);
    provider.VideoClickEvent.Subscribe(this, &RewardedMechanism::OnVideoClickEvent);
}

bool RewardedMechanism::IsProviderReady(const std::string& placement) const {
    return adsProvider->IsVideoAvailable(placement);
}

void RewardedMechanism::ShowProviderAd(const std::string& placement) {
    adsProvider->ShowVideo(placement);
}

void RewardedMechanism::OnCrossPromoEnded(bool failed) {
    // The spent ad has to go even when a listener throws, or no other would ever be shown.
    EngineLog::Guard("The end of a rewarded ad", [&] {
        if (failed) return OnVideoFailEvent(lastPlacement);
        // The reward is read from the held ad, so this has to come before `DestroyCrossPromoAd`;
        // an empty slot grants nothing.
        crossPromo.GrantsReward() ? OnVideoSuccessEvent() : OnVideoCanceledEvent();
    });
    DestroyCrossPromoAd();
    // Called for its side effect: it obtains the next ad ahead of time, unless the interval is
    // below zero.
    IsCrossPromoReady();
}

}  // namespace Karvo
