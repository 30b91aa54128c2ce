/*
 * Picks one AdvertisingIdentifierStatusProvider when the service is constructed and forwards
 * queries to it. If no type is found, or the first one cannot be created, the provider stays null,
 * and a later query logs an error and completes with null. Callers therefore have to test the
 * pointer before reading the status.
 */
#include "privacy/advertising/AdvertisementsService.h"

#include "framework/log/Log.h"
#include "framework/reflection/ReflectionUtility.h"

namespace Nembril {

AdvertisementsService::AdvertisementsService() {
    const auto types = ReflectionUtility::GetInheritingTypes<AdvertisingIdentifierStatusProvider>();
    if (types.empty()) {
        Log::Error("Unable to create AdvertisingIdentifierStatusProvider. Implementation not found.");
    } else if (!types.front()->create) {
        Log::ErrorFormat("Failed to create AdvertisingIdentifierStatusProvider. Could not create instance of type {0}.",
                         *types.front());
    } else {
        advertisingIdentifierStatusProvider = types.front()->Create().As<AdvertisingIdentifierStatusProvider>();
    }
}

Task<std::shared_ptr<const IAdvertisingIdentifierStatus>> AdvertisementsService::GetAdvertisingIdentifierStatusAsync() {
    if (!advertisingIdentifierStatusProvider) {
        Log::Error(
            "Cannot perform GetAdvertisingIdentifierStatusAsync. Advertising identifier status provider does not "
            "exist.");
        co_return nullptr;
    }
    // Copies the awaited value into an object made for this caller, so callers that joined the
    // same request do not share a status.
    co_return std::make_shared<AdvertisingIdentifierStatus>(
        co_await advertisingIdentifierStatusProvider->GetAdvertisingIdentifierStatus());
}

}  // namespace Nembril
