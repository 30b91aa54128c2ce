#include "privacy/consent/stores/ConsentStatusController.h"

#include "framework/log/Log.h"
#include "framework/reflection/ReflectionUtility.h"

namespace Nembril {

ConsentStatusController::ConsentStatusController(const std::string& consentStatusDataTypeName)
    : _store(ReflectionUtility::CreateInstanceAs<IConsentStatusData>(consentStatusDataTypeName)) {
    if (!_store) {
        Log::ErrorFormat("{0} could not create instance of '{1}'. Consent statuses won't be saved. Check '{2}'",
                         "ConsentStatusController", consentStatusDataTypeName, "ConsentConfigNode");
    }
    const auto sources = ReflectionUtility::GetInheritingTypes<IAdvertisingIdentifierStatusData>();
    if (sources.empty()) {
        Log::WarningFormat(
            "{0} could not find implementation of '{1}' for current platform. Status of AdvertisingIdentifier consent "
            "will stay Unknown.",
            "ConsentStatusController", "IAdvertisingIdentifierStatusData");
        return;
    }
    _source = sources.front()->Create().As<IAdvertisingIdentifierStatusData>();
    _source->ConsentStatusChanged.Subscribe(
        this, [this](ConsentStatus status) { ConsentStatusChanged.Raise(ConsentType::AdvertisingIdentifier, status); });
}

Task<> ConsentStatusController::WaitForInitialization() {
    if (_source) co_await _source->WaitForInitialization();
    if (_store) co_await _store->WaitForInitialization();
}

ConsentStatus ConsentStatusController::GetConsentStatus(ConsentType type) {
    if (type == ConsentType::AdvertisingIdentifier) return _source ? _source->GetConsentStatus() : ConsentStatus::Unknown;
    return _store ? _store->GetConsentStatus(type) : ConsentStatus::Unknown;
}

void ConsentStatusController::SetConsentStatus(ConsentType type, ConsentStatus status) {
    if (type == ConsentType::AdvertisingIdentifier) {
        if (_source) _source->SetConsentStatus(status);
    } else if (_store) {
        _store->SetConsentStatus(type, status);
    }
}

Task<bool> ConsentStatusController::SaveConsentStatuses() {
    if (!_store) co_return false;
    co_return co_await _store->SaveConsentStatuses();
}

}  // namespace Nembril
