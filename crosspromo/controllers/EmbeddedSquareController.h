/*
 * Builds a square from the next ready ad of a placement, or gives null when there is none.
 */
#pragma once

#include "crosspromo/ads/EmbeddedSquare.h"
#include "crosspromo/controllers/AdUnitControllerBase.h"

namespace Nembril::CrossPromo {

/// Hands out squares and forgets them: no plugin answers for one.
class EmbeddedSquareController final : public AdUnitControllerBase {
public:
    using AdUnitControllerBase::AdUnitControllerBase;

    AdUnit SupportedAdUnit() const override { return AdUnit::EmbeddedSquare; }
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override {
        // No host page is required, because a square plays the content file itself.
        const AdData* ad = NextAd(placement, false);
        // The path and the display details are copied, so the square does not depend on the
        // queue's ad afterwards.
        return ad ? std::make_shared<EmbeddedSquare>(ad->localContentAssetUrl, true, ad->DisplayedAt(placement))
                  : nullptr;
    }
};

}  // namespace Nembril::CrossPromo
