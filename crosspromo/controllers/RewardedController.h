#pragma once

#include "crosspromo/ads/Rewarded.h"
#include "crosspromo/controllers/WebViewController.h"

namespace Nembril::CrossPromo {

/// A rewarded ad stays registered until the plugin reports it hidden. Its answers come through `HandleAdEvent`, from
/// the listener that each show hands over.
class RewardedController final : public WebViewController<Rewarded, AdUnit::Rewarded> {
public:
    using WebViewController::WebViewController;

    void OnAdHidden(const std::string& identifier, bool grantReward) override {
        const auto ad = Find(identifier, "a 'hidden'");
        Forget(identifier);
        if (ad) ad->HideWithResult(grantReward);
    }
};

}  // namespace Nembril::CrossPromo
