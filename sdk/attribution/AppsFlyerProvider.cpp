/*
 * Initialize starts the attribution SDK, whose answers all arrive in OnCallback. Conversion data
 * is parsed, copied into user properties and announced through OnReceivedConversionData. A
 * failure, an unreadable answer and a timeout take the same last steps, so whoever waits for the
 * data is released in each case. Version details are sent separately, whenever the service layer
 * is up.
 */
#include "sdk/attribution/AppsFlyerProvider.h"

#include "engine/core/Preferences.h"
#include "framework/Core.h"
#include "framework/log/Log.h"
#include "framework/threads/OnMainThread.h"
#include "platform/sdks/MediationSdk.h"
#include "privacy/analytics/IFirebaseService.h"
#include "sdk/KARVO.h"
#include "sdk/facade/KVCoreModules.h"

namespace Karvo {

using namespace Nembril;

namespace {

using ::Platform::AttributionCallback;
using ::Platform::AttributionSdk;

constexpr double ConversionTimeout = 10;

/// Empty for a missing entry and for one without a value.
std::string TextOf(const Parameters& data, std::string_view key) {
    // The parameters are a list of pairs, so this is a linear search and the first entry with the
    // key wins.
    const auto entry = std::ranges::find(data, key, &Parameters::value_type::first);
    if (entry == data.end()) return {};
    return std::visit(
        []<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::string();
            } else {
                return ToText(value);
            }
        },
        entry->second);
}

}  // namespace

void AppsFlyerProvider::Initialize(const std::string& appId, const std::string& devKey) {
    EngineLog::Info("START APPS FLYER INITIALIZE ");
    // A missing id or key is only logged; the initialisation goes on.
    if (appId.empty() || devKey.empty()) Log::Warning("AppsFlyerProvider :: The application id or the key is missing.");
    const auto sdk = AttributionSdk::Current();
    // The callback is moved to the main thread because it changes the same fields as the timeout
    // below, and nothing locks them.
    sdk->Initialize(devKey, appId, OnMainThread(this, &AppsFlyerProvider::OnCallback));
    // The customer id is set before Start(), so that the first data sent can already carry it. An
    // empty id is left out.
    if (auto analytics = Core::GetService<IFirebaseService>(); analytics && !analytics->AppInstanceId().empty()) {
        sdk->SetCustomerUserId(analytics->AppInstanceId());
    }
    sdk->Start();
    sdk->StartAdRevenue();
    // Without an answer in time this acts as a failure and sets the network to "unknown". A later
    // answer is still taken in: it overwrites the properties and raises the event again, so
    // listeners can be called more than once.
    StartRoutine(After(RealSeconds(ConversionTimeout), [this] {
        if (!hasConversionData) OnConversionDataFail();
    }));
    // Covers both orders: the services may be up already, or may come up later and raise the
    // event.
    if (Core::IsInitialized()) SendAdditionalData();
    Core::InitializationSucceeded.Subscribe(this, &AppsFlyerProvider::SendAdditionalData);
    EngineLog::Info("END APPS FLYER INITIALIZE ");
}

void AppsFlyerProvider::AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                              const Parameters& parameters) {
    AttributionSdk::Current()->AttributeAndOpenStore(appId, campaign, parameters,
                                                     OnMainThread(this, &AppsFlyerProvider::OnCallback));
}

void AppsFlyerProvider::SetUninstallToken(const std::string& token) {
    AttributionSdk::Current()->SetUninstallToken(token);
}

void AppsFlyerProvider::SendAdditionalData() {
    using KVCoreModules::VersionOf;
    try {
        AttributionSdk::Current()->SetAdditionalData({
            {"karvo", Format("{0} AL", KARVOVersion::Version)},
            {"iap", Format("{0},{0},{1}", VersionOf("InAppPurchases"), VersionOf("InAppPurchases.Store"))},
            {"cp", VersionOf(KVCoreModules::CrossPromo) + ',' + VersionOf(KVCoreModules::CrossPromoConnector)},
            {"ads", VersionOf(KVCoreModules::Advertisements)},
            {"med", ::Platform::MediationSdk::Current()->Version()},
        });
    } catch (const std::exception& error) {
        Log::Error("AppsFlyerProvider :: SendAdditionalData Problem with ");
        Log::ErrorFormat("Error while sending AppsFlyer Additional Metadata.\n{0}\n{1}", error.what(), error);
    }
}

void AppsFlyerProvider::OnCallback(AttributionCallback callback, const std::string& text) {
    // Only the two conversion answers change state; the others are just logged.
    switch (callback) {
        using enum AttributionCallback;
        case ConversionData: return OnConversionDataSuccess(text);
        case ConversionDataFailure: return OnConversionDataFail();
        case AppOpenAttribution: return EngineLog::Info("onAppOpenAttribution: {}", text);
        case AppOpenAttributionFailure: return EngineLog::Info("onAppOpenAttributionFailure: {}", text);
        case InviteLink: return EngineLog::Info("onInviteLinkGenerated: {}", text);
        case InviteLinkFailure: return EngineLog::Info("onInviteLinkGeneratedFailure: {}", text);
        case OpenStoreLink: return EngineLog::Info("onOpenStoreLinkGenerated: {}", text);
    }
}

void AppsFlyerProvider::OnConversionDataSuccess(const std::string& json) {
    try {
        conversionData = AttributionSdk::Current()->ParseCallback(json);
        if (conversionData) SetUserProperties(*conversionData);
    } catch (const std::exception& error) {
        EngineLog::Warning("AppsFlyerProvider :: onConversionDataSuccess :: {}", error.what());
    }
    // Reached after a parsing error too, since a damaged answer must not leave others waiting. The
    // flag is set before the event, so a listener that asks HasConversionData() gets true.
    hasConversionData = true;
    OnReceivedConversionData();
}

void AppsFlyerProvider::OnConversionDataFail() {
    KARVO::SetProperty("ad_network", "unknown");
    hasConversionData = true;
    OnReceivedConversionData();
}

void AppsFlyerProvider::SetUserProperties(const Parameters& data) {
    // Without a status, neither the property nor the stored source is touched.
    if (const std::string status = TextOf(data, "af_status"); !status.empty()) {
        std::string source = TextOf(data, "media_source");
        // The source counts only for the exact status "Non-organic": with source "abc" that gives
        // "abc", while "Organic" with "abc", or "Non-organic" with no source, gives "organic".
        if (status != "Non-organic" || source.empty()) source = "organic";
        KARVO::SetProperty("ad_network", source);
        Preferences::SetString("KARVO_ad_source", source);
    }
    if (const std::string campaign = TextOf(data, "campaign"); !campaign.empty())
        KARVO::SetProperty("campaign", campaign);
}

}  // namespace Karvo
