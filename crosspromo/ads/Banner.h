#pragma once

#include "crosspromo/ads/WebViewAd.h"

namespace Nembril::CrossPromo {

/// A strip along the screen's edge, which may be hidden and shown again until it is destroyed.
class Banner final : public WebViewAd {
public:
    Banner(const AdData& ad, const std::string& placement) : WebViewAd(AdUnit::Banner, ad, placement) {}

    void Hide() override;
    void Destroy() override;
    /// The plugin answers every show of a banner, not only the first.
    void OnBannerExecuted(bool success) { OnAdExecuted(success); }

private:
    void ShowInPlugin(const std::string& hostPage, const std::string& displayText) override;
};

}  // namespace Nembril::CrossPromo
