#pragma once

#include "crosspromo/queues/AdQueue.h"

namespace Nembril::CrossPromo {

/// Keeps a queue for each placement of its unit. New waterfall data replaces them all.
class AdUnitControllerBase : public IAdUnitController {
public:
    explicit AdUnitControllerBase(CrossPromoService& service) : service(service) {}

    bool IsAvailable() const final { return isAvailable; }
    void Initialize() override {}
    void Deinitialize() override {}
    /// Throws `std::out_of_range` for an entry without a creative.
    void SetWaterfallsData(const std::vector<WaterfallEntry>& entries) final;
    bool IsAdAvailableForPlacement(const std::string& placement) final { return NextAd(placement, false) != nullptr; }
    void AdvanceQueue(const std::string& placement) final;

protected:
    /// Null while none is ready.
    const AdData* NextAd(const std::string& placement, bool requireHostContent);

private:
    CrossPromoService& service;
    std::map<std::string, AdQueue> placementQueues;
    bool isAvailable = false;
};

}  // namespace Nembril::CrossPromo
