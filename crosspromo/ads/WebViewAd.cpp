/*
 * Carries a web-view ad from its show to its plugin's answer. `Show` passes the local page and the
 * content path to `ShowInPlugin`; the controller later calls `OnAdExecuted` with the outcome. A
 * failed show raises `ShowFailed` alone, with no impression.
 */
#include "crosspromo/ads/WebViewAd.h"

#include "framework/json/Json.h"
#include "framework/log/Log.h"
#include "platform/text/Guid.h"

namespace Nembril::CrossPromo {

std::string WebViewAd::KindOf(AdUnit unit) {
    return unit == AdUnit::Banner ? "banner" : unit == AdUnit::Interstitial ? "interstitial" : "rewarded";
}

WebViewAd::WebViewAd(AdUnit unit, const AdData& ad, const std::string& placement)
    : Ad(unit, ad.DisplayedAt(placement)),
      identifier(::Platform::NewGuidText()),
      localHostAssetUrl(ad.localHostAssetUrl),
      localContentAssetUrl(ad.localContentAssetUrl) {}

void WebViewAd::Show() {
    if (!CanBeUsed()) return;
    // The plugin gets the content path under this token, as a JSON object such as
    // {"$asset_path_0$":"clip.mp4"}.
    const std::map<std::string, std::string> placeholders{{"$asset_path_0$", localContentAssetUrl}};
    const std::string displayText = Json::SerializeToString(placeholders);
    Log::InfoFormat("[CP] Show {0} with id {1}.\nHost asset {2}\nContents:{3}", KindOf(Unit()), identifier,
                    localHostAssetUrl, displayText);
    ShowInPlugin(localHostAssetUrl, displayText);
}

void WebViewAd::Click() {
    ClickAsync();
}

Task<> WebViewAd::ClickAsync() {
    // The coroutine owns the ad until the click is over, even if the controller forgets it
    // meanwhile.
    const auto keptAlive = shared_from_this();
    try {
        co_await ExecuteClick();
        Clicked.Raise();
    } catch (const std::exception& failure) {
        LogClickFailure(failure);
    }
}

void WebViewAd::Impress() {
    // The flag is set before the call, so a repeated answer sends nothing more.
    if (!std::exchange(impressionTracked, true)) ExecuteImpression();
}

void WebViewAd::OnAdExecuted(bool success) {
    if (!success) return ShowFailed.Raise();
    Impress();
    Shown.Raise();
}

}  // namespace Nembril::CrossPromo
