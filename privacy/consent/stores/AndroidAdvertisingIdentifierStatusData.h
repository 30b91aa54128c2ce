#pragma once

#include "privacy/consent/stores/IConsentStatusData.h"

namespace Nembril {

/// On this platform nobody is asked about the advertising identifier: its status is the phone's limit-ad-tracking
/// setting, and the last answer is kept in the preferences store. Every wait is for a fresh answer.
class AndroidAdvertisingIdentifierStatusData final : public IAdvertisingIdentifierStatusData {
public:
    static void Describe(TypeBuilder<AndroidAdvertisingIdentifierStatusData>& type) {
        type.Base<IAdvertisingIdentifierStatusData>();
    }

    Task<> WaitForInitialization() override;
    ConsentStatus GetConsentStatus() override;
    void SetConsentStatus(ConsentStatus consentStatus) override;

private:
    void Request();
    void OnAnswer(const std::string& adId, const std::string& errorMessage, bool isLimitTrackingEnabled);

    std::optional<TaskSource<>> initTaskCompletionSource;
};

}  // namespace Nembril
