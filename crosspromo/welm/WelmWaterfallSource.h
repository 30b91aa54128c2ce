#pragma once

#include "crosspromo/IWaterfallsSource.h"
#include "crosspromo/welm/Connector.h"
#include "crosspromo/welm/QueueRecords.h"
#include "privacy/consent/Consent.h"

namespace Nembril::CrossPromo::Welm {

/// Asks the server for the promoted ads once, as soon as the advertising identifier's consent has an answer, and sends
/// that identifier only when it is granted. Whatever goes wrong is logged, and the units simply stay without ads.
class WelmWaterfallSource final : public IWaterfallsSource {
public:
    void Initialize(ControllerLookup getAdController) override;
    /// What arrives afterwards is ignored.
    void Deinitialize() override;
    /// Completes at once, with an empty signature.
    Task<std::shared_ptr<IAdSignature>> GetSkAdNetworkSignatureAsync(std::string promotedAppId, AdUnit adUnit,
                                                                     std::uint16_t fidelityType) override;

private:
    void ProcessConsentStatus(ConsentStatus status);
    void OnConsentStatusChanged(ConsentType type, ConsentStatus status);
    Task<> FetchIdentifierAndRequestAds();
    void RequestAds();
    Task<> SendQueueRequest(QueuePayload payload);
    void ProcessResponse(const std::string& text);
    template <class Element>
    void HandOver(AdUnit adUnit, std::string_view listName, const std::vector<Element>& elements);

    ControllerLookup GetAdController;
    std::shared_ptr<WelmConfigNode> configNode;
    std::string idfa = DefaultIdfa;
    std::string appId;
};

}  // namespace Nembril::CrossPromo::Welm
