#pragma once

#include "engine/routines/Task.h"
#include "privacy/consent/Consent.h"

namespace Nembril {

/// Keeps the status of every consent type but the advertising identifier.
class IConsentStatusData : public Trackable {
public:
    static void Describe(TypeBuilder<IConsentStatusData>& type) { type.Interface(); }

    virtual Task<> WaitForInitialization() = 0;
    virtual ConsentStatus GetConsentStatus(ConsentType consentType) = 0;
    virtual void SetConsentStatus(ConsentType consentType, ConsentStatus consentStatus) = 0;
    /// Completes with whether they have been saved.
    virtual Task<bool> SaveConsentStatuses() = 0;
};

/// The platform's word on whether the advertising identifier may be used.
class IAdvertisingIdentifierStatusData : public Trackable {
public:
    static void Describe(TypeBuilder<IAdvertisingIdentifierStatusData>& type) { type.Interface(); }

    virtual Task<> WaitForInitialization() = 0;
    virtual ConsentStatus GetConsentStatus() = 0;
    virtual void SetConsentStatus(ConsentStatus consentStatus) = 0;

    Event<ConsentStatus> ConsentStatusChanged;
};

}  // namespace Nembril
