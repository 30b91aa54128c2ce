#pragma once

#include "privacy/consent/views/IConsentView.h"

namespace Nembril {

/// The view for a platform on which the phone's own setting decides: it shows nothing and changes nothing.
class AdvertisingIdentifierConsentView final : public IConsentView {
public:
    static void Describe(TypeBuilder<AdvertisingIdentifierConsentView>& type) { type.Base<IConsentView>(); }

    ConsentType SupportedConsentTypes() const override { return ConsentType::AdvertisingIdentifier; }
    Task<ConsentViewResult> Show(ConsentStates consentsStates) override {
        co_return ConsentViewResult(std::move(consentsStates));
    }
};

}  // namespace Nembril
