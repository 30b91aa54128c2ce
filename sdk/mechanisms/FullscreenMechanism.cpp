#include "sdk/mechanisms/FullscreenMechanism.h"

#include "engine/core/Text.h"
#include "framework/Core.h"
#include "privacy/remoteconfig/IFirebaseRemoteConfigService.h"
#include "sdk/KARVO.h"

namespace Karvo {

using namespace Nembril;

void FullscreenMechanism::Initialize() {
    crossPromo.Shown.Subscribe(this, &FullscreenMechanism::OnCrossPromoShown);
    crossPromo.Clicked.Subscribe(this, &FullscreenMechanism::OnCrossPromoClicked);
    crossPromo.Hidden.Subscribe(this, [this] { EndCrossPromoShow(false); });
    crossPromo.ShowFailed.Subscribe(this, [this] { EndCrossPromoShow(true); });

    auto remote = Core::GetService<IFirebaseRemoteConfigService>();
    if (!remote) return;
    if (remote->IsRemoteConfigLoaded()) ReadInterval();
    remote->RemoteConfigLoadingSucceeded.Subscribe(this, [this](const auto&) { ReadInterval(); });
}

void FullscreenMechanism::SetAdsProvider(IAdsProvider& provider) {
    if (adsProvider) return;
    adsProvider = provider;
    ListenTo(provider);
}

void FullscreenMechanism::ReadInterval() {
    const std::string text = KARVO::GetParameter(intervalKey);
    if (text.empty()) return;
    interval = ParseNumber<int>(text).value_or(-1);
    if (interval > 0) crossPromo.Obtain();
}

bool FullscreenMechanism::IsReady(const std::string& placement) {
    return (adsProvider && IsProviderReady(placement)) || IsCrossPromoReady();
}

bool FullscreenMechanism::IsCrossPromoReady() {
    // Below zero cross promotion is off, and an ad still held from an earlier interval would be ready for a show that
    // can only fail. An ad that is on screen cannot serve a second show: the two would share one ending.
    return interval >= 0 && crossPromoState == CrossPromoState::Idle && crossPromo.Obtain();
}

void FullscreenMechanism::Show(const std::string& placement) {
    lastPlacement = placement;
    const bool providerReady = adsProvider && IsProviderReady(placement);
    const bool isCrossPromoTurn = interval > 0 && normalAdsCounter + 1 >= interval;
    if ((isCrossPromoTurn || !providerReady) && IsCrossPromoReady()) {
        normalAdsCounter = 0;
        crossPromoState = CrossPromoState::Showing;
        try {
            crossPromo.Show();
        } catch (...) {
            EngineLog::CurrentException("A cross-promotion ad");
            EndCrossPromoShow(true);
        }
    } else if (providerReady) {
        ++normalAdsCounter;
        ShowProviderAd(placement);
    } else {
        StartRoutine(After(EndOfFrame(), [this] { OnNothingToShow(); }));
    }
}

// An ad that has failed may still report itself hidden; only its first word counts.
void FullscreenMechanism::EndCrossPromoShow(bool failed) {
    if (crossPromoState != CrossPromoState::Showing) return;
    crossPromoState = CrossPromoState::Ending;
    StartRoutine(After(EndOfFrame(), [this, failed] { OnCrossPromoEnded(failed); }));
}

void FullscreenMechanism::DestroyCrossPromoAd() {
    crossPromo.Destroy();
    crossPromoState = CrossPromoState::Idle;
}

}  // namespace Karvo
