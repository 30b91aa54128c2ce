#pragma once

#include "crosspromo/ads/WebViewAd.h"

namespace Nembril::CrossPromo {

/// A full-screen video, good for one show. Only the viewer closes its page; `Hide` does not.
class Interstitial final : public WebViewAd {
public:
    Interstitial(const AdData& ad, const std::string& placement) : WebViewAd(AdUnit::Interstitial, ad, placement) {}

    void Hide() override;

private:
    void ShowInPlugin(const std::string& hostPage, const std::string& displayText) override;
};

}  // namespace Nembril::CrossPromo
