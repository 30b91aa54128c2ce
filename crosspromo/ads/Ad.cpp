/*
 * Links an ad to the service, which is looked up anew on each call, and passes on the unit with
 * the details of the ad currently displayed. Without the service an impression is dropped
 * silently, while a click throws.
 */
#include "crosspromo/ads/Ad.h"

#include "crosspromo/CrossPromoService.h"
#include "framework/Core.h"
#include "framework/utilities/Exceptions.h"

namespace Nembril::CrossPromo {

bool Ad::CanBeUsed() const {
    if (!isDestroyed) return true;
    Exceptions::Throw(
        std::logic_error("This ad is disposed and should no longer be used. Request new ad through the service."));
    // Reached only when the exception policy lets `Throw` return, so callers must test the result.
    return false;
}

void Ad::ExecuteImpression() const {
    if (auto* service = Core::GetService<CrossPromoService>())
        service->ExecuteImpression(unit, currentlyDisplayedAdInfo);
}

Task<> Ad::ExecuteClick() const {
    auto* service = Core::GetService<CrossPromoService>();
    if (!service) throw std::logic_error("The cross-promotion service is not running.");
    return service->ExecuteClickAsync(unit, currentlyDisplayedAdInfo);
}

void Ad::LogClickFailure(const std::exception& failure) {
    Log::ErrorFormat("[CP] Exception during click.\n{0}", failure);
}

}  // namespace Nembril::CrossPromo
