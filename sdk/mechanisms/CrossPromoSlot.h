#pragma once

#include "crosspromo/IAd.h"
#include "sdk/Sdk.h"

namespace Karvo {

/// Holds at most one cross-promotion ad of a unit, and passes on that ad's events for as long as it does. While it
/// holds none, its operations do nothing.
class CrossPromoSlot final : public Engine::Trackable {
public:
    explicit CrossPromoSlot(Nembril::CrossPromo::AdUnit unit) : unit(unit) {}

    /// Asks the service for an ad unless one is held, and tells whether one is now.
    bool Obtain();
    void Show();
    void Hide();
    void Destroy();
    bool GrantsReward() const;

    Engine::Event<> Shown;
    Engine::Event<> Hidden;
    Engine::Event<> ShowFailed;
    Engine::Event<> Clicked;

private:
    Nembril::CrossPromo::AdUnit unit;
    std::shared_ptr<Nembril::CrossPromo::IAd> ad;
    Engine::Subscription listening;
};

}  // namespace Karvo
