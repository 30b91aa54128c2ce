#pragma once

#include "crosspromo/ads/WebViewAd.h"

namespace Nembril::CrossPromo {

/// A full-screen video that tells, as it closes, whether its viewer has earned a reward. It is good for one show.
class Rewarded final : public WebViewAd {
public:
    Rewarded(const AdData& ad, const std::string& placement) : WebViewAd(AdUnit::Rewarded, ad, placement) {}

    /// False until it is hidden.
    bool GrantReward() const { return grantReward; }
    void HideWithResult(bool earned);
    void Hide() override { HideWithResult(false); }

    /// Raised just before `Hidden`.
    Event<bool> HiddenWithResult;

private:
    void ShowInPlugin(const std::string& hostPage, const std::string& displayText) override;

    bool grantReward = false;
};

}  // namespace Nembril::CrossPromo
