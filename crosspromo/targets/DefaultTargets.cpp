#include "crosspromo/targets/DefaultTargets.h"

#include <stdexcept>

#include "engine/core/Text.h"
#include "framework/log/Log.h"
#include "platform/Browser.h"
#include "platform/http/Http.h"
#include "platform/http/Url.h"

namespace Nembril::CrossPromo {
namespace {

using namespace ::Platform;

constexpr int ImpressionAttempts = 3;
constexpr int Found = 302;
constexpr std::string_view StoreHost = "play.google.com";

HttpRequest GetRequest(std::string url, bool followRedirects = true) {
    return {.url = std::move(url), .followRedirects = followRedirects, .timeout = RequestTimeout};
}

Task<HttpResponse> Get(std::string url, bool followRedirects = true) {
    return Http::SendAsync(GetRequest(std::move(url), followRedirects));
}

}  // namespace

Task<bool> DefaultImpressionTarget::ExecuteImpression(AdUnit /*adUnit*/, DisplayedAdInfo info) {
    if (info.impressionTrackingUrl.empty()) co_return false;
    for (int attempt = 1; attempt <= ImpressionAttempts; ++attempt) {
        const HttpResponse response = co_await Get(info.impressionTrackingUrl);
        if (response.IsSuccess()) co_return true;
        if (response.failure == HttpFailure::InvalidRequest) {
            Log::WarningFormat("[cp] Unexpected exception when sending impression.\n{0}", response.failureText);
        }
        Log::WarningFormat("[cp] Can't execute impression request on attempt {0} of 3.", attempt);
    }
    co_return false;
}

Task<bool> RedirectAndOpenStoreClickTarget::ExecuteClick(AdUnit /*adUnit*/, DisplayedAdInfo info) {
    if (!info.alternativeClickUrl.empty() || info.clickTrackingUrl.empty()) co_return false;
    const HttpResponse response = co_await Get(info.clickTrackingUrl, false);
    if (response.IsNetworkError()) co_return false;

    const std::string target =
        response.status == Found ? response.headers.Find("Location").value_or("") : info.clickTrackingUrl;
    const auto url = Url::Parse(target);
    if (!url) co_return false;
    // The store's host is matched whole, so that a look-alike host that only contains it keeps its own link. A link
    // that the phone refuses has opened nothing, and the next target is to have its turn.
    co_return OpenUrl(EqualsIgnoringCase(url->Host(), StoreHost) ? "market://details" + url->query : target);
}

Task<bool> DefaultClickTarget::ExecuteClick(AdUnit /*adUnit*/, DisplayedAdInfo info) {
    if (info.alternativeClickUrl.empty()) {
        co_return !info.clickTrackingUrl.empty() && OpenUrl(info.clickTrackingUrl);
    }
    HttpRequest trackingRequest = GetRequest(info.clickTrackingUrl);
    if (const auto fault = Http::FindFault(trackingRequest)) throw std::invalid_argument(*fault);
    const Task<HttpResponse> tracking = Http::SendAsync(std::move(trackingRequest));
    const bool opened = OpenUrl(info.alternativeClickUrl);  // Refused, it is no click that this target has handled.
    co_await tracking;
    co_return opened;
}

}  // namespace Nembril::CrossPromo
