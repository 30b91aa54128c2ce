/*
 * Wraps the ads manager for screens that offer rewarded videos.
 */
#include "game/hud/VideoRewards.h"

#include "foundation/ads/AdsManager.h"

namespace Tarnwick {

void OfferVideo(const HudEventsChannel& hud, const std::string& placement, Owner owner,
                std::function<void()> onWatched) {
    const auto ads = AdsManager::Instance();
    if (!ads) return;
    // The callback holds a copy of the owner and checks its lifetime, because the screen may be
    // gone when the video ends.
    const bool shown = ads->TryShowRewardedVideo(placement, [owner, onWatched = std::move(onWatched)] {
        if (owner.lifetime.IsAlive()) onWatched();
    });
    if (!shown) hud.ShowAdPopup.Raise();
}

bool CanOfferVideo() {
    const auto ads = AdsManager::Instance();
    return ads && ads->CanShowRewardedVideo();
}

}  // namespace Tarnwick
