/*
 * Decides whether the advertising identifier may be used, fetches it, and builds the POST requests
 * for the configured server. Fetching does not look at the consent: callers test MayIdentifyDevice
 * themselves, at the moment the identifier would be stored or sent.
 */
#include "crosspromo/welm/Connector.h"

#include "crosspromo/targets/Targets.h"
#include "framework/Core.h"
#include "platform/http/Http.h"
#include "platform/http/Url.h"
#include "privacy/advertising/IAdvertisementsService.h"
#include "privacy/consent/IConsentService.h"

namespace Nembril::CrossPromo::Welm {

using namespace ::Platform;

void WarnOfMissingConsentService() {
    Log::Warning(
        "[welm] Consent Service implementation is not available in project. App might be liable for using "
        "IDFA w/o consent.");
}

bool MayIdentifyDevice() {
    auto* consent = Core::GetService<IConsentService>();
    // With a service present only Granted counts, so a status that is still Unknown gives false.
    return !consent || consent->GetConsentStatus(ConsentType::AdvertisingIdentifier) == ConsentStatus::Granted;
}

Task<std::optional<std::string>> FetchAdvertisingIdentifier() {
    auto* advertisements = Core::GetService<IAdvertisementsService>();
    if (!advertisements) co_return DefaultIdfa;
    try {
        const auto status = co_await advertisements->GetAdvertisingIdentifierStatusAsync();
        // Caught below, so a missing status ends as no value, like any other failure of the call.
        // A status that carries an error message gives the default instead, and a caller can go on
        // with that.
        if (!status) throw std::runtime_error("There is no status.");
        if (!status->IsSupported()) {
            Log::Info("[welm] This platform does not support advertising identifier.");
        } else if (!status->ErrorMessage().empty()) {
            Log::Error("[welm] There was an error fetching advertising identifier " + status->ErrorMessage());
        } else {
            co_return status->AdvertisingIdentifier();
        }
        co_return DefaultIdfa;
    } catch (const std::exception& failure) {
        Log::ErrorFormat("[welm] Error fetching Advertising Identifier. {0}", failure.what());
        co_return std::nullopt;
    }
}

HttpRequest PostTo(const WelmConfigNode& config, std::string_view path, HttpContent body) {
    auto url = Url::Parse(config.serviceUrl);
    if (!url)
        throw std::invalid_argument(Format("The service URL '{0}' is not an absolute address.", config.serviceUrl));
    // Replaces whatever path the configured address has: "/old" with "api/queue" becomes
    // "/api/queue". The given path therefore comes without a leading slash.
    url->path = fmt::format("/{}", path);
    HttpRequest request{
        .url = url->ToString(), .method = "POST", .content = std::move(body), .timeout = RequestTimeout};
    // Checked here so that an address that cannot be called throws before anything is sent.
    if (const auto fault = Http::FindFault(request)) throw std::invalid_argument(*fault);
    return request;
}

}  // namespace Nembril::CrossPromo::Welm
