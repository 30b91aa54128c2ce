#pragma once

#include "sdk/mechanisms/CrossPromoSlot.h"
#include "sdk/mediation/IAdsProvider.h"

namespace Karvo {

/// What interstitials and rewarded videos share: the choice between the mediation provider and cross promotion, and the
/// promise that each show ends exactly once and never inside the call.
///
/// With an interval N above 0 every Nth show is cross promotion; with 0 it only stands in when the provider has no ad;
/// below 0 it is never used.
class FullscreenMechanism : public Engine::Component {
public:
    /// Reads the interval whenever remote values have loaded.
    void Initialize();
    /// Only the first provider counts.
    void SetAdsProvider(IAdsProvider& provider);

protected:
    FullscreenMechanism(Nembril::CrossPromo::AdUnit unit, const char* intervalKey)
        : crossPromo(unit), intervalKey(intervalKey) {}

    bool IsReady(const std::string& placement);
    /// Obtains an ad first when none is held.
    bool IsCrossPromoReady();
    void Show(const std::string& placement);
    void DestroyCrossPromoAd();

    Engine::Ref<IAdsProvider> adsProvider;
    CrossPromoSlot crossPromo;
    std::string lastPlacement;

private:
    virtual void ListenTo(IAdsProvider& provider) = 0;
    virtual bool IsProviderReady(const std::string& placement) const = 0;
    virtual void ShowProviderAd(const std::string& placement) = 0;
    virtual void OnCrossPromoShown() = 0;
    virtual void OnCrossPromoClicked() = 0;
    // These two come at the end of a frame. The first is to destroy the ad.
    virtual void OnCrossPromoEnded(bool failed) = 0;
    virtual void OnNothingToShow() = 0;

    void ReadInterval();
    void EndCrossPromoShow(bool failed);

    enum class CrossPromoState { Idle, Showing, Ending };

    const char* intervalKey;
    int interval = -1;
    int normalAdsCounter = 0;
    CrossPromoState crossPromoState = CrossPromoState::Idle;
};

}  // namespace Karvo
