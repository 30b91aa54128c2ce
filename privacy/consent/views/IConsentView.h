#pragma once

#include "engine/routines/Task.h"
#include "privacy/consent/Consent.h"

namespace Nembril {

/// A way of asking for some consents. The service makes one by its type's name for each ask, and drops it afterwards.
class IConsentView : public Trackable {
public:
    static void Describe(TypeBuilder<IConsentView>& type) { type.Interface(); }

    virtual ConsentType SupportedConsentTypes() const = 0;
    /// Gets the present states of the types that it is to ask for.
    virtual Task<ConsentViewResult> Show(ConsentStates consentsStates) = 0;
};

}  // namespace Nembril
