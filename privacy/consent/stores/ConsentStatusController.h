#pragma once

#include "privacy/consent/stores/IConsentStatusData.h"

namespace Nembril {

/// Routes the advertising identifier's status to the platform's source and every other to the configured store. What
/// has neither is `Unknown` and cannot be set.
class ConsentStatusController final : public Trackable {
public:
    explicit ConsentStatusController(const std::string& consentStatusDataTypeName);

    Task<> WaitForInitialization();
    ConsentStatus GetConsentStatus(ConsentType type);
    void SetConsentStatus(ConsentType type, ConsentStatus status);
    Task<bool> SaveConsentStatuses();

    /// Only for the changes that come from the platform.
    Event<ConsentType, ConsentStatus> ConsentStatusChanged;

private:
    std::shared_ptr<IConsentStatusData> consentStatusData;
    std::shared_ptr<IAdvertisingIdentifierStatusData> advertisingIdentifierStatusData;
};

}  // namespace Nembril
