#include "sdk/mechanisms/CrossPromoSlot.h"

#include "crosspromo/CrossPromoService.h"
#include "crosspromo/ads/Rewarded.h"
#include "framework/Core.h"

namespace Karvo {

bool CrossPromoSlot::Obtain() {
    if (_ad) return true;
    if (auto* service = Core::GetService<CrossPromo::CrossPromoService>()) _ad = service->GetAd(_unit);
    if (!_ad) return false;
    _listening = std::make_unique<Trackable>();
    _ad->Shown.Subscribe(*_listening, [this] { Shown.Raise(); });
    _ad->Hidden.Subscribe(*_listening, [this] { Hidden.Raise(); });
    _ad->ShowFailed.Subscribe(*_listening, [this] { ShowFailed.Raise(); });
    _ad->Clicked.Subscribe(*_listening, [this] { Clicked.Raise(); });
    return true;
}

void CrossPromoSlot::Show() {
    if (_ad) _ad->Show();
}

void CrossPromoSlot::Hide() {
    if (_ad) _ad->Hide();
}

void CrossPromoSlot::Destroy() {
    _listening.reset();
    if (const auto ad = std::exchange(_ad, nullptr)) ad->Destroy();
}

bool CrossPromoSlot::GrantsReward() const {
    const auto* rewarded = dynamic_cast<const CrossPromo::Rewarded*>(_ad.get());
    return rewarded && rewarded->GrantReward();
}

}  // namespace Karvo
