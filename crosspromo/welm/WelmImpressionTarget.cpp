/*
 * Reports displays to the server in two separate flows. One follows the consent for the
 * advertising identifier and fetches the identifier ahead of time; the other turns a displayed ad
 * into an event and posts it. They meet only in the stored identifier, which remains the default
 * until a fetch succeeds. Failures in sending are logged and not passed on.
 */
#include "crosspromo/welm/WelmImpressionTarget.h"

#include "engine/runtime/AppInfo.h"
#include "framework/Core.h"
#include "framework/http/Payloads.h"
#include "framework/utilities/Exceptions.h"
#include "platform/http/Http.h"
#include "privacy/consent/IConsentService.h"

namespace Nembril::CrossPromo::Welm {
namespace {

using namespace ::Platform;

// The names belong to the event: an embedded square is "default" here but "video" in the queue
// request. A value outside the enum passes through the switch and throws.
const char* PlacementNameOf(AdUnit adUnit) {
    switch (adUnit) {
        case AdUnit::EmbeddedSquare: return "default";
        case AdUnit::Banner: return "banner";
        case AdUnit::Interstitial: return "interstitial";
        case AdUnit::Rewarded: return "rewarded";
    }
    throw std::out_of_range("adUnit");
}

}  // namespace

void WelmImpressionTarget::Initialize() {
    appId = AppInfo::Current().identifier;
    if (auto* consent = Core::GetService<IConsentService>()) {
        const ConsentType type = ConsentType::AdvertisingIdentifier;
        // The present status is handled by hand, since it may have been granted before the
        // subscription and no change would then follow.
        OnConsentStatusChanged(type, consent->GetConsentStatus(type));
        consent->ConsentStatusChanged.Subscribe(this, &WelmImpressionTarget::OnConsentStatusChanged);
    } else {
        WarnOfMissingConsentService();
        FetchIdentifier();
    }
}

void WelmImpressionTarget::Deinitialize() {
    if (auto* consent = Core::GetService<IConsentService>()) consent->ConsentStatusChanged.Unsubscribe(this);
}

void WelmImpressionTarget::OnConsentStatusChanged(ConsentType type, ConsentStatus status) {
    if (type != ConsentType::AdvertisingIdentifier) return;
    // A refusal leaves a fetched identifier in place; ExecuteImpression asks again before it uses
    // it.
    if (status == ConsentStatus::Granted) {
        FetchIdentifier();
    } else if (status != ConsentStatus::Unknown && status != ConsentStatus::Denied) {
        Exceptions::Throw(std::out_of_range("status"));
    }
}

Task<> WelmImpressionTarget::FetchIdentifier() {
    // When asking has failed, the earlier value is kept.
    if (const auto identifier = co_await FetchAdvertisingIdentifier()) idfa = *identifier;
}

Task<bool> WelmImpressionTarget::ExecuteImpression(AdUnit adUnit, DisplayedAdInfo info) {
    // Such an ad belongs to DefaultImpressionTarget, which has the higher priority, 0 against -10.
    // This holds even when that target's attempts have failed.
    if (!info.impressionTrackingUrl.empty()) co_return false;
    auto* consent = Core::GetService<IConsentService>();
    // Only a refusal stops the event; an Unknown status, or no consent service, lets it go out.
    if (consent && consent->GetConsentStatus(ConsentType::Analytics) == ConsentStatus::Denied) co_return false;

    EventPayload payload;
    payload.idfa = MayIdentifyDevice() ? idfa : DefaultIdfa;
    payload.appId = appId;
    payload.eventType = "display";
    payload.adUnitType = PlacementNameOf(adUnit);
    payload.promotedAppName = info.promotedAppName;
    payload.promotedAppId = info.promotedAppId;
    payload.promotedAppType = info.promotedMediaType;
    payload.clickTrackingUrl = info.clickTrackingUrl;
    payload.assetUrl = info.creationId;
    co_await Send(std::move(payload));
    // Handled, whatever became of the request: Send logs network errors, error codes and
    // exceptions, and makes no second attempt.
    co_return true;
}

Task<> WelmImpressionTarget::Send(EventPayload payload) {
    try {
        // Built inside the try, because PostTo throws on an unusable service address.
        const auto request =
            PostTo(*Core::Config()->GetSection<WelmConfigNode>(), "api/event", JsonHttpContent(payload));
        const HttpResponse response = co_await Http::SendAsync(request);
        if (response.IsNetworkError()) {
            Log::WarningFormat("[welm] Failed to send impression event.\nException:{0}\nMessage:\n{1}", "Platform.Http",
                               response.failureText);
        } else if (!response.IsSuccess()) {
            Log::ErrorFormat("[welm] Impression event failed server-side.\nHttp code:{0}\nMessage:\n{1}\nPayload: {2}",
                             HttpStatusName(response.status), response.body, request.content->bytes);
        }
    } catch (const std::exception& failure) {
        Log::ErrorFormat("[welm] Impression event failed client-side.\nException:{0}\nMessage:\n{1}",
                         DottedName(typeid(failure)), failure.what());
    }
}

}  // namespace Nembril::CrossPromo::Welm
