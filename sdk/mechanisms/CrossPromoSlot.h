#pragma once

#include "sdk/Sdk.h"

namespace Karvo {

/// Holds at most one cross-promotion ad of a unit, and passes on that ad's events for as long as it does.
class CrossPromoSlot {
public:
    bool IsHeld() const { return false; }
    /// Asks the service for an ad unless one is held, and tells whether one is now.
    bool Obtain() { return false; }
    void Show() {}
    void Hide() {}
    void Destroy() {}
    bool GrantsReward() const { return false; }

    Event<> Shown;
    Event<> Hidden;
    Event<> ShowFailed;
    Event<> Clicked;
};

}  // namespace Karvo
