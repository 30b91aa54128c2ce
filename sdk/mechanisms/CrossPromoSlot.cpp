/*
 * Keeps one cross-promotion ad from `Obtain` to `Destroy` and relays its events through the slot's
 * own, so that listeners subscribe once while the ads behind them change.
 */
#include "sdk/mechanisms/CrossPromoSlot.h"

#include "crosspromo/CrossPromoService.h"
#include "crosspromo/ads/Rewarded.h"
#include "framework/Core.h"

namespace Karvo {

using namespace Nembril;

// A failed request leaves the slot empty, so the next call asks the service again.
bool CrossPromoSlot::Obtain() {
    if (ad) return true;
    if (auto* service = Core::GetService<CrossPromo::CrossPromoService>()) ad = service->GetAd(unit);
    if (!ad) return false;
    listening = std::make_unique<Trackable>();
    ad->Shown.Subscribe(*listening, [this] { Shown.Raise(); });
    ad->Hidden.Subscribe(*listening, [this] { Hidden.Raise(); });
    ad->ShowFailed.Subscribe(*listening, [this] { ShowFailed.Raise(); });
    ad->Clicked.Subscribe(*listening, [this] { Clicked.Raise(); });
    return true;
}

void CrossPromoSlot::Show() {
    if (ad) ad->Show();
}

void CrossPromoSlot::Hide() {
    if (ad) ad->Hide();
}

// Listening ends first, so the dying ad raises nothing through the slot, which is already empty
// when the ad's `Destroy` runs.
void CrossPromoSlot::Destroy() {
    listening.reset();
    if (const auto held = std::exchange(ad, nullptr)) held->Destroy();
}

bool CrossPromoSlot::GrantsReward() const {
    const auto* rewarded = dynamic_cast<const CrossPromo::Rewarded*>(ad.get());
    return rewarded && rewarded->GrantReward();
}

}  // namespace Karvo
