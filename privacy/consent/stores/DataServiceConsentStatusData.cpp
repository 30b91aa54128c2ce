/*
 * Maps each consent type to a property of the data service, held in the default local container.
 * Reads and writes go through PropertyOf, which yields null when the service or the container's
 * key is missing. The service's events and callbacks are turned into tasks with a TaskSource that
 * the callback copies and completes.
 */
#include "privacy/consent/stores/DataServiceConsentStatusData.h"

#include "framework/Core.h"
#include "framework/log/Log.h"
#include "framework/modules/IDataService.h"
#include "framework/utilities/Exceptions.h"
#include "privacy/consent/stores/ConsentStatusDataUtility.h"

namespace Nembril {

DataServiceConsentStatusData::DataServiceConsentStatusData() {
    // Fails at construction, so a wrong configuration shows up at once and not as statuses that
    // are silently lost.
    if (Core::Data()) return;
    Exceptions::Throw(std::runtime_error(
        "DataServiceConsentStatusData requires Data module that is not installed. Either install Data module or change "
        "'$consentStatusDataTypeName' in '$ConsentConfigNode'."));
}

Task<> DataServiceConsentStatusData::WaitForInitialization() {
    IDataService* data = Core::Data();
    // Nothing to wait for without a service, or when the container is ready already.
    if (!data || data->IsContainerInitialized(data->DefaultLocalContainerKey())) co_return;
    const TaskSource<> initialized;
    // The event is raised for other containers too, so the key is compared. The subscription is a
    // local that lives on across the co_await below.
    const Subscription listening = data->ContainerInitializationSucceeded.Subscribe(
        [initialized, awaited = data->DefaultLocalContainerKey()](const std::string& containerKey) {
            if (containerKey == awaited) initialized.SetResult();
        });
    co_await initialized.GetTask();
}

ConsentStatus DataServiceConsentStatusData::GetConsentStatus(ConsentType consentType) {
    const auto* property = PropertyOf(consentType);
    return property ? property->Value() : ConsentStatus::Unknown;
}

void DataServiceConsentStatusData::SetConsentStatus(ConsentType consentType, ConsentStatus consentStatus) {
    // Changes the property only; SaveConsentStatuses is what asks the service to save the
    // container.
    if (auto* property = PropertyOf(consentType)) property->SetValue(consentStatus);
}

Task<bool> DataServiceConsentStatusData::SaveConsentStatuses() {
    IDataService* data = Core::Data();
    if (!data) co_return false;
    const TaskSource<bool> saving;
    data->Save(data->DefaultLocalContainerKey(), [saving](const std::string&, bool saved) { saving.SetResult(saved); });
    co_return co_await saving.GetTask();
}

SmartProperty<ConsentStatus>* DataServiceConsentStatusData::PropertyOf(ConsentType consentType) {
    constexpr const char* name = "DataServiceConsentStatusData";
    IDataService* data = Core::Data();
    if (!data) {
        Log::ErrorFormat("{0} not found. Make sure Data module is installed when using '{1}'.", "IDataService", name);
        return nullptr;
    }
    if (data->DefaultLocalContainerKey().empty()) {
        Log::ErrorFormat("{0} requires '{1}' to be set. Setting/Getting status of consents will not work.", name,
                         "DefaultLocalContainerKey");
        return nullptr;
    }
    // Points at the service's own property, not a copy, so SetValue through it reaches the
    // service. The caller doesn't own it.
    return &data->GetProperty<ConsentStatus>(ConsentStatusDataUtility::GetConsentStatusPrefKey(consentType));
}

}  // namespace Nembril
