#pragma once

#include "framework/properties/SmartProperty.h"
#include "privacy/consent/stores/IConsentStatusData.h"

namespace Nembril {

/// Keeps the statuses in the default local container of the data service, for an application that has one.
class DataServiceConsentStatusData final : public IConsentStatusData {
public:
    static void Describe(TypeBuilder<DataServiceConsentStatusData>& type) { type.Base<IConsentStatusData>(); }

    DataServiceConsentStatusData();

    Task<> WaitForInitialization() override;
    ConsentStatus GetConsentStatus(ConsentType consentType) override;
    void SetConsentStatus(ConsentType consentType, ConsentStatus consentStatus) override;
    Task<bool> SaveConsentStatuses() override;

private:
    /// Null, after an error line, when the data service cannot be used.
    static SmartProperty<ConsentStatus>* PropertyOf(ConsentType consentType);
};

}  // namespace Nembril
