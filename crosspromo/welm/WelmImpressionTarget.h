#pragma once

#include "crosspromo/targets/Targets.h"
#include "crosspromo/welm/Connector.h"
#include "crosspromo/welm/EventPayload.h"
#include "privacy/consent/Consent.h"

namespace Nembril::CrossPromo::Welm {

/// Reports to the server the displays of ads that have no impression address of their own, unless analytics are denied.
/// The consent at the time of sending decides whether an event carries the advertising identifier.
class WelmImpressionTarget final : public IImpressionTarget {
public:
    int Priority() const override { return -10; }
    void Initialize() override;
    void Deinitialize() override;
    Task<bool> ExecuteImpression(AdUnit adUnit, DisplayedAdInfo info) override;

private:
    void OnConsentStatusChanged(ConsentType type, ConsentStatus status);
    Task<> FetchIdentifier();
    Task<> Send(EventPayload payload);

    std::string idfa = DefaultIdfa;
    std::string appId;
};

}  // namespace Nembril::CrossPromo::Welm
