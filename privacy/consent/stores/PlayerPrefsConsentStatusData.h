#pragma once

#include "privacy/consent/stores/ConsentStatusDataUtility.h"
#include "privacy/consent/stores/IConsentStatusData.h"

namespace Nembril {

/// Keeps the statuses in the preferences store. Saving flushes that, so a crash cannot lose the user's answer.
class PlayerPrefsConsentStatusData final : public IConsentStatusData {
public:
    static void Describe(TypeBuilder<PlayerPrefsConsentStatusData>& type) { type.Base<IConsentStatusData>(); }

    Task<> WaitForInitialization() override { co_return; }
    ConsentStatus GetConsentStatus(ConsentType consentType) override {
        return ConsentStatusDataUtility::ReadPreference(consentType);
    }
    void SetConsentStatus(ConsentType consentType, ConsentStatus consentStatus) override {
        ConsentStatusDataUtility::WritePreference(consentType, consentStatus);
    }
    Task<bool> SaveConsentStatuses() override { co_return Preferences::Flush(); }
};

}  // namespace Nembril
