#pragma once

#include "engine/routines/Task.h"
#include "framework/services/ICoreService.h"
#include "framework/services/ServiceAttributes.h"
#include "privacy/consent/Consent.h"

namespace Nembril {

/// The one place that knows what the user has agreed to. Main thread only.
class IConsentService : public virtual ICoreService {
public:
    static void Describe(TypeBuilder<IConsentService>& type) {
        type.Interface().Attribute(ServiceIdentifyingTypeAttribute{});
    }

    /// Of one single type; a mask gets a warning and `Unknown`.
    virtual ConsentStatus GetConsentStatus(ConsentType consentType) = 0;
    /// Raises no event and does not save.
    virtual void SetConsentStatus(ConsentType consentType, ConsentStatus consentStatus) = 0;
    /// Shows every view that is configured for a type in the mask. Their answers count only when all of them succeed.
    virtual Task<ConsentViewResult> AskForConsentAsync(ConsentType consentType) = 0;
    virtual Task<ConsentViewResult> OpenConsentManagementAsync() = 0;

    Event<ConsentType, ConsentStatus> ConsentStatusChanged;
};

}  // namespace Nembril
