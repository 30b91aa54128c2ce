#pragma once

#include "crosspromo/ads/Ad.h"

namespace Nembril::CrossPromo {

/// An ad whose page one of the phone's web-view plugins shows from local files. The plugin answers later, under the
/// ad's identifier. However often it is shown, it reports one impression.
class WebViewAd : public Ad {
public:
    /// "banner", "interstitial" or "rewarded".
    static std::string KindOf(AdUnit unit);

    const std::string& Identifier() const { return identifier; }

    void Show() final;
    /// Raises `Clicked` once the click has been handled. A destroyed ad can still be clicked.
    void Click() final;
    void Impress() final;
    void Destroy() override { MarkDestroyed(); }

    // For the controller.
    void OnAdExecuted(bool success);
    void MarkDestroyed() { isDestroyed = true; }

protected:
    WebViewAd(AdUnit unit, const AdData& ad, const std::string& placement);

private:
    virtual void ShowInPlugin(const std::string& hostPage, const std::string& displayText) = 0;
    Task<> ClickAsync();

    std::string identifier;
    std::string localHostAssetUrl;
    std::string localContentAssetUrl;
    bool impressionTracked = false;
};

}  // namespace Nembril::CrossPromo
