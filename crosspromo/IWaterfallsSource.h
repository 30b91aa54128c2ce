#pragma once

#include "crosspromo/IAdUnitController.h"
#include "engine/routines/Task.h"

namespace Nembril::CrossPromo {

/// A store's signed attribution of one ad.
class IAdSignature {
public:
    virtual ~IAdSignature() = default;
    virtual std::string Signature() const = 0;
    virtual std::string Nonce() const = 0;
    virtual std::int64_t Timestamp() const = 0;
    virtual std::uint16_t CampaignId() const = 0;
    virtual std::string PromotedAppId() const = 0;
    virtual std::string PromotingAppId() const = 0;
};

/// Finds out which apps to promote and tells the units' controllers. The configuration names the class.
class IWaterfallsSource : public Trackable {
public:
    using RootType = IWaterfallsSource;
    using ControllerLookup = std::function<IAdUnitController*(AdUnit)>;
    static void Describe(TypeBuilder<IWaterfallsSource>& type) { type.Interface(); }

    virtual void Initialize(ControllerLookup getAdController) = 0;
    virtual void Deinitialize() = 0;
    virtual Task<std::shared_ptr<IAdSignature>> GetSkAdNetworkSignatureAsync(std::string promotedAppId, AdUnit adUnit,
                                                                             std::uint16_t fidelityType) = 0;
};

}  // namespace Nembril::CrossPromo
