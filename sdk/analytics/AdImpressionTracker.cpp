/*
 * Each paid impression is fanned out to analytics, the attribution SDK and, when switched on
 * remotely, the social SDK. Before that its revenue is added to a running total, which is loaded
 * in OnCreate, passed to the conversion reporter, compared with the floors and written back to the
 * preferences.
 */
#include "sdk/analytics/AdImpressionTracker.h"

#include "engine/core/Preferences.h"
#include "engine/core/Text.h"
#include "framework/Core.h"
#include "platform/sdks/AttributionSdk.h"
#include "platform/sdks/SocialSdk.h"
#include "privacy/analytics/IFirebaseService.h"
#include "sdk/KARVO.h"
#include "sdk/attribution/ConversionReporter.h"

namespace Karvo {

using namespace Nembril;

namespace {

constexpr const char* RevenueKey = "KV_LIFETIME_REVENUE";
constexpr const char* AdPlatform = "appLovinMAX";
constexpr const char* Currency = "USD";
// Must stay in ascending order, because the loop over it stops at the first floor that has not
// been passed.
constexpr std::array RevenueFloors{0.1, 0.2, 0.3, 0.4, 0.5, 1.0, 2.0};

}  // namespace

void AdImpressionTracker::OnCreate() {
    // A missing or damaged text leaves the total at 0. A stored NaN or infinity is refused, since
    // no later addition could bring the total back to a finite number.
    const auto stored = ParseNumber<double>(Preferences::GetString(RevenueKey));
    if (stored && std::isfinite(*stored)) lifetimeRevenue = *stored;
}

void AdImpressionTracker::TrackImpression(const ::Platform::MediationEvent& impression) {
    // This switch holds back only the total and its floors; the reports below go out regardless.
    if (KARVO::GetParameter("KARVO_DISABLE_SENDING_IMPRESSION_DATA_IS") != "TRUE") {
        IncreaseLifetimeRevenue(impression.revenue);
    }

    // The dashboards expect the placement under "ad_format".
    const Parameters unit{{"ad_format", impression.placement}, {"ad_unit_name", impression.adUnitId}};
    const Parameters ad{{"ad_platform", AdPlatform}, {"ad_source", impression.networkName}, unit[0], unit[1]};
    Parameters paid = ad;
    paid.insert(paid.end(), {{"currency", Currency}, {"value", impression.revenue}});
    KARVO::SendEvent("ad_impression", paid);
    KARVO::SendEvent("custom_ad_impression", paid);

    ::Platform::AttributionSdk::Current()->LogAdRevenue(
        {impression.networkName, AdPlatform, impression.revenue, Currency, unit});

    const auto social = ::Platform::SocialSdk::Current();
    // Only the remote value counts here, so a packaged one cannot turn this on.
    if (EqualsIgnoringCase(KARVO::GetRemoteParameter("FB_TRACKING_IMPRESSION"), "TRUE") && social->IsInitialized()) {
        social->LogPurchase(impression.revenue, Currency, ad);
    }
}

void AdImpressionTracker::IncreaseLifetimeRevenue(std::optional<double> revenue) {
    lifetimeRevenue += revenue.value_or(0);
    if (ConversionReporter::Instance) ConversionReporter::Instance->UpdateRevenue(static_cast<float>(lifetimeRevenue));
    // From floor 0, a total of 0.35 sends ad_revenue_over_0_1, then 0_2 and 0_3, and stops at 0.4.
    // A total equal to a floor has not passed it.
    while (actualFloor < RevenueFloors.size() && lifetimeRevenue > RevenueFloors[actualFloor]) {
        std::string eventName = fmt::format("ad_revenue_over_{}", RevenueFloors[actualFloor++]);
        std::ranges::replace(eventName, '.', '_');
        if (auto analytics = Core::GetService<IFirebaseService>()) analytics->LogEventOnce(eventName);
    }
    Preferences::SetString(RevenueKey, fmt::to_string(lifetimeRevenue));
}

}  // namespace Karvo
