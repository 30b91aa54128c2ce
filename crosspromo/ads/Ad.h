#pragma once

#include "crosspromo/queues/AdData.h"
#include "engine/routines/Task.h"

namespace Nembril::CrossPromo {

/// What the ads of all four units share.
class Ad : public IAd, public std::enable_shared_from_this<Ad> {
protected:
    Ad(AdUnit unit, DisplayedAdInfo info) : currentlyDisplayedAdInfo(std::move(info)), unit(unit) {}

    AdUnit Unit() const { return unit; }
    /// For a destroyed ad this throws or is false, as the exception policy says.
    bool CanBeUsed() const;
    void ExecuteImpression() const;
    /// Throws `std::logic_error` without the service.
    Task<> ExecuteClick() const;
    static void LogClickFailure(const std::exception& failure);

    DisplayedAdInfo currentlyDisplayedAdInfo;
    bool isDestroyed = false;

private:
    AdUnit unit;
};

}  // namespace Nembril::CrossPromo
