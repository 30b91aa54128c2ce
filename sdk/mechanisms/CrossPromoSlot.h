#pragma once

#include "crosspromo/IAd.h"
#include "sdk/Sdk.h"

namespace Karvo {

/// Holds at most one cross-promotion ad of a unit, and passes on that ad's events for as long as it does. While it
/// holds none, its operations do nothing.
class CrossPromoSlot final : public Trackable {
public:
    explicit CrossPromoSlot(CrossPromo::AdUnit unit) : unit(unit) {}

    /// Asks the service for an ad unless one is held, and tells whether one is now.
    bool Obtain();
    void Show();
    void Hide();
    void Destroy();
    bool GrantsReward() const;

    Event<> Shown;
    Event<> Hidden;
    Event<> ShowFailed;
    Event<> Clicked;

private:
    CrossPromo::AdUnit unit;
    std::shared_ptr<CrossPromo::IAd> ad;
    Subscription listening;
};

}  // namespace Karvo
