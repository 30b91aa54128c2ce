/*
 * The constructor makes two sources by reflection: a store named in configuration and the
 * platform's source for the advertising identifier. Later calls are dispatched between them by
 * consent type. Either source may be missing, and then reads give `Unknown` and writes are
 * dropped. Waiting covers both sources, while saving concerns the configured store alone.
 */
#include "privacy/consent/stores/ConsentStatusController.h"

#include "framework/log/Log.h"
#include "framework/reflection/ReflectionUtility.h"

namespace Nembril {

ConsentStatusController::ConsentStatusController(const std::string& consentStatusDataTypeName)
    : consentStatusData(ReflectionUtility::CreateInstanceAs<IConsentStatusData>(consentStatusDataTypeName)) {
    // A missing store is logged and not thrown, so the advertising identifier can still be served
    // without it.
    if (!consentStatusData) {
        Log::ErrorFormat("{0} could not create instance of '{1}'. Consent statuses won't be saved. Check '{2}'",
                         "ConsentStatusController", consentStatusDataTypeName, "ConsentConfigNode");
    }
    const auto sources = ReflectionUtility::GetInheritingTypes<IAdvertisingIdentifierStatusData>();
    if (sources.empty()) {
        Log::WarningFormat(
            "{0} could not find implementation of '{1}' for current platform. Status of AdvertisingIdentifier consent "
            "will stay Unknown.",
            "ConsentStatusController", "IAdvertisingIdentifierStatusData");
        // Leaves the pointer null, which the other methods test for. Anything added below this
        // point is skipped on such a platform.
        return;
    }
    // Takes the first type found and ignores further ones.
    advertisingIdentifierStatusData = sources.front()->Create().As<IAdvertisingIdentifierStatusData>();
    advertisingIdentifierStatusData->ConsentStatusChanged.Subscribe(
        this, [this](ConsentStatus status) { ConsentStatusChanged.Raise(ConsentType::AdvertisingIdentifier, status); });
}

Task<> ConsentStatusController::WaitForInitialization() {
    // The waits run in turn: the store's begins after the identifier's has completed.
    if (advertisingIdentifierStatusData) co_await advertisingIdentifierStatusData->WaitForInitialization();
    if (consentStatusData) co_await consentStatusData->WaitForInitialization();
}

ConsentStatus ConsentStatusController::GetConsentStatus(ConsentType type) {
    // The comparison is exact, so a value that combined this type with others would go to the
    // store.
    if (type == ConsentType::AdvertisingIdentifier)
        return advertisingIdentifierStatusData ? advertisingIdentifierStatusData->GetConsentStatus()
                                               : ConsentStatus::Unknown;
    return consentStatusData ? consentStatusData->GetConsentStatus(type) : ConsentStatus::Unknown;
}

void ConsentStatusController::SetConsentStatus(ConsentType type, ConsentStatus status) {
    if (type == ConsentType::AdvertisingIdentifier) {
        if (advertisingIdentifierStatusData) advertisingIdentifierStatusData->SetConsentStatus(status);
    } else if (consentStatusData) {
        consentStatusData->SetConsentStatus(type, status);
    }
}

Task<bool> ConsentStatusController::SaveConsentStatuses() {
    if (!consentStatusData) co_return false;
    co_return co_await consentStatusData->SaveConsentStatuses();
}

}  // namespace Nembril
