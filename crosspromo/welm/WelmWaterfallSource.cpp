/*
 * Asks the server for its queue of ads once the consent for the advertising identifier is settled.
 * An unknown consent waits for a change, a granted one fetches the identifier first, and a refused
 * one goes straight to the request. The request is retried a few times, and a good answer goes to
 * ProcessResponse. The config node doubles as the sign that the source is running: Deinitialize
 * clears it, and the coroutines test it whenever they resume before they go on.
 */
#include "crosspromo/welm/WelmWaterfallSource.h"

#include "crosspromo/welm/SignRecords.h"
#include "framework/Core.h"
#include "framework/http/Payloads.h"
#include "platform/http/Http.h"
#include "privacy/advertising/IAdvertisementsService.h"
#include "privacy/consent/IConsentService.h"
#include "privacy/metadata/IApplicationMetadataService.h"
#include "privacy/metadata/SystemLocaleProvider.h"

namespace Nembril::CrossPromo::Welm {
namespace {

using namespace ::Platform;

// Three attempts have two waits between them. At the 15 seconds of RequestTimeout each, the
// longest run takes about 3 * 15 + 2 * 3 = 51 seconds.
constexpr int Attempts = 3;
constexpr int RetrySeconds = 3;
constexpr int NoContent = 204;
constexpr int BadRequest = 400;

}  // namespace

void WelmWaterfallSource::Initialize(ControllerLookup getAdController) {
    GetAdController = std::move(getAdController);
    // Must be set before the consent is handled below, since that may lead to RequestAds, which
    // reads it.
    configNode = Core::Config()->GetSection<WelmConfigNode>();
    const auto* metadata = Core::GetService<IApplicationMetadataService>();
    // Stays empty without a metadata service, and RequestAds then sends nothing.
    appId = metadata ? metadata->StoreApplicationIdentifier() : std::string();
    Log::Info("Initializing WELM waterfall source");

    if (auto* consent = Core::GetService<IConsentService>()) {
        ProcessConsentStatus(consent->GetConsentStatus(ConsentType::AdvertisingIdentifier));
    } else {
        WarnOfMissingConsentService();
        FetchIdentifierAndRequestAds();
    }
}

void WelmWaterfallSource::Deinitialize() {
    GetAdController = nullptr;
    // Work that is still under way stops at its next test of this pointer.
    configNode.reset();
}

Task<std::shared_ptr<IAdSignature>> WelmWaterfallSource::GetSkAdNetworkSignatureAsync(std::string, AdUnit,
                                                                                      std::uint16_t) {
    co_return std::make_shared<SignResponse>();
}

void WelmWaterfallSource::ProcessConsentStatus(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            // Nothing is requested until the user has decided; OnConsentStatusChanged takes it
            // from there.
            Core::GetService<IConsentService>()->ConsentStatusChanged.Subscribe(
                this, &WelmWaterfallSource::OnConsentStatusChanged);
            return;
        case ConsentStatus::Granted: FetchIdentifierAndRequestAds(); return;
        case ConsentStatus::Denied: RequestAds(); return;
    }
    throw std::out_of_range("status");
}

void WelmWaterfallSource::OnConsentStatusChanged(ConsentType type, ConsentStatus status) {
    if (type != ConsentType::AdvertisingIdentifier || !configNode) return;
    // Comes before the status is handled, because an Unknown status subscribes again and there
    // would otherwise be two subscriptions.
    Core::GetService<IConsentService>()->ConsentStatusChanged.Unsubscribe(this);
    ProcessConsentStatus(status);
}

Task<> WelmWaterfallSource::FetchIdentifierAndRequestAds() {
    // Only a warning: the fetch below then gives DefaultIdfa, and the ads are still requested.
    if (!Core::GetService<IAdvertisementsService>()) {
        Log::Warning(
            "[welm] Advertisements service is not available in the project, and the advertising identifier "
            "can't be fetched");
    }
    const auto identifier = co_await FetchAdvertisingIdentifier();
    // No identifier means that asking has failed, and then no ads are requested at all.
    // DefaultIdfa is a value and goes on.
    if (!identifier || !configNode) co_return;
    // The consent that began this may have been the last run's, and been withdrawn while the identifier was on its
    // way: the identifier must not leave the device against a refusal.
    if (MayIdentifyDevice()) idfa = *identifier;
    RequestAds();
}

void WelmWaterfallSource::RequestAds() {
    if (appId.empty())
        return Log::Warning("[welm] App Id is not set in Welm Config Node. Won't query service for ads.");

    QueuePayload payload{.idfa = idfa,
                         .appId = appId,
                         .regionCode = SystemLocaleProvider::RegionInfo.TwoLetterISORegionName(),
                         .deviceLanguage = SystemLocaleProvider::CultureInfo.TwoLetterISOLanguageName()};
    // The words must match the list names in QueueAdUnits, where embedded squares are "video".
    if (configNode->queryForBanners) payload.adUnits.emplace_back("banner");
    if (configNode->queryForEmbeddedSquare) payload.adUnits.emplace_back("video");
    if (configNode->queryForInterstitials) payload.adUnits.emplace_back("interstitial");
    if (configNode->queryForRewarded) payload.adUnits.emplace_back("rewarded");
    if (payload.adUnits.empty()) {
        return Log::Warning(
            "[welm] There's no ad unit for which 'Use' is marked as 'true' in the Welm Config Node. "
            "Won't query service for ads.");
    }
    SendQueueRequest(std::move(payload));
}

Task<> WelmWaterfallSource::SendQueueRequest(QueuePayload payload) {
    try {
        // The request is built once and sent again unchanged, so every attempt carries the
        // identifier and the switches as they were at the start.
        const HttpRequest request = PostTo(*configNode, "api/queue", JsonHttpContent(payload));
        for (int attempt = 1; attempt <= Attempts; ++attempt) {
            Log::InfoFormat("Querying {0} on attempt {1} of {2}", request.url, attempt, Attempts);
            const HttpResponse response = co_await Http::SendAsync(request);
            if (!configNode) co_return;

            // A network error becomes 0, which matches none of the codes below and so leads to a
            // retry.
            const int status = response.IsNetworkError() ? 0 : response.status;
            if (status == BadRequest) {
                co_return Log::ErrorFormat(
                    "[welm] Bad Request. No retry attempts will be made.\nRequest sent:{0}\nResponse received:{1}",
                    request.content->bytes, response.body);
            }
            // Has to come before the test for success, because 204 is a success code too but
            // brings no body to parse.
            if (status == NoContent) {
                co_return Log::Info("[welm] queue request was successful, but no content is available for this app.");
            }
            // Everything else is tried again, a 404 as much as a 500.
            if (response.IsSuccess()) co_return ProcessResponse(response.body);

            Log::WarningFormat(
                "[welm] Could not fetch data from server on attempt {0} of {1}. Http return code: {2}. "
                "Waiting {3} seconds to retry.",
                attempt, Attempts, HttpStatusName(status), RetrySeconds);
            // Leaves before the wait, as no attempt would follow it.
            if (attempt == Attempts) break;
            co_await RealSeconds(RetrySeconds);
            if (!configNode) co_return;
        }
        Log::ErrorFormat("[welm] Could not fetch queue data after {0} failed attempts.", Attempts);
    } catch (const std::exception& failure) {
        // Also receives what PostTo throws for an unusable address and what ProcessResponse
        // throws; neither is retried.
        Log::ErrorFormat("[welm] Exception during communication with server.\n{0}", failure);
    }
}

}  // namespace Nembril::CrossPromo::Welm
