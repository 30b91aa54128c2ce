#pragma once

#include "platform/sdks/MediationSdk.h"
#include "sdk/Sdk.h"

namespace Karvo {

/// Reports every paid impression, and keeps the installation's lifetime ad revenue. Each revenue floor that the total
/// passes is reported once for the installation.
class AdImpressionTracker final : public Engine::Component {
public:
    void TrackImpression(const ::Platform::MediationEvent& impression);
    /// In US dollars.
    void IncreaseLifetimeRevenue(std::optional<double> revenue);

private:
    void OnCreate() override;

    double lifetimeRevenue = 0;
    /// Starts from the lowest floor in every run; the analytics service knows which have been sent.
    std::size_t actualFloor = 0;
};

}  // namespace Karvo
