/*
 * Ad displays, fills and failures become analytics events through KARVO::SendEvent, with banners
 * filtered out first. A failure takes a detour through a routine that probes the network. The
 * tablet check measures the screen through Java and asks the analytics service directly for a
 * one-time event.
 */
#include "sdk/analytics/AnalyticsTracker.h"

#include "engine/window/Screen.h"
#include "framework/Core.h"
#include "framework/text/Format.h"
#include "platform/http/Http.h"
#include "platform/java/Android.h"
#include "privacy/analytics/IFirebaseService.h"
#include "sdk/KARVO.h"

namespace Karvo {

using namespace Nembril;

namespace {

constexpr const char* ProbeUrl = "http://promo.tarnwick.test/";
constexpr float SmallestTabletInches = 7.f;

bool IsTablet() {
    using namespace ::Platform;
    try {
        const JavaObject metrics = JavaClass("android.util.DisplayMetrics").New();
        const auto windowManager = Android::CurrentActivity().Call<JavaObject>("getWindowManager");
        windowManager.Call<JavaObject>("getDefaultDisplay").Call("getMetrics", metrics);
        const Vec2 dotsPerInch(metrics.Get<float>("xdpi"), metrics.Get<float>("ydpi"));
        // Pixels divided by dots per inch give inches on each axis: 1200 x 1920 at 320 dpi is 3.75
        // x 6, a diagonal of about 7.08, hence a tablet. A density of 0 gives a result that is not
        // finite and is turned down.
        const float diagonal = glm::length(Screen::Size() / dotsPerInch);
        return std::isfinite(diagonal) && diagonal >= SmallestTabletInches;
    } catch (const JavaError&) {
        // A Java failure counts as no tablet, so TrackNoTablet then sends its event.
        return false;
    }
}

}  // namespace

void Describe(TypeBuilder<AdType>& type) {
    // These texts end up in the "ad_type" parameter, so changing one changes the reported data.
    type.Enumerator("interstitial", AdType::interstitial)
        .Enumerator("rewarded", AdType::rewarded)
        .Enumerator("banner", AdType::banner);
}

void AnalyticsTracker::TrackDisplay(AdType adType, const std::string& placement) {
    if (adType == AdType::banner) return;
    KARVO::SendEvent("ad", {{"ad_type", ToText(adType)}, {"ad_location", placement}});
    // A rewarded display is sent twice, under the general name and under its own.
    if (adType == AdType::rewarded) KARVO::SendEvent("ad_video", {{"ad_location", placement}});
}

void AnalyticsTracker::TrackFill(AdType adType) {
    if (adType != AdType::banner) KARVO::SendEvent("ad_fill", {{"ad_type", ToText(adType)}});
}

void AnalyticsTracker::TrackAdFail(AdType adType, const std::string& placement) {
    if (adType != AdType::banner) StartRoutine(ProbeAndReportFailure(adType, placement));
}

void AnalyticsTracker::TrackNoTablet() {
    if (auto analytics = Core::GetService<IFirebaseService>(); analytics && !IsTablet()) {
        analytics->LogEventOnce("no_tablet");
    }
}

// The placement is taken by value, because the routine goes on after the caller's string may have
// gone.
Routine AnalyticsTracker::ProbeAndReportFailure(AdType adType, std::string placement) {
    co_await EndOfFrame();
    const auto response = co_await ::Platform::Http::SendAsync({.url = ProbeUrl});
    // An error status from the probe is treated like no connection, and the failure is then logged
    // but not sent.
    if (response.IsNetworkError() || response.IsHttpError()) {
        EngineLog::Warning("No internet connection");
    } else {
        KARVO::SendEvent("ad_fail", {{"ad_type", ToText(adType)}, {"ad_location", placement}});
    }
}

}  // namespace Karvo
