#include "sdk/mechanisms/FullscreenMechanism.h"

#include "engine/core/Text.h"
#include "framework/Core.h"
#include "privacy/remoteconfig/IFirebaseRemoteConfigService.h"
#include "sdk/KARVO.h"

namespace Karvo {

void FullscreenMechanism::Initialize() {
    _crossPromo.Shown.Subscribe(this, &FullscreenMechanism::OnCrossPromoShown);
    _crossPromo.Clicked.Subscribe(this, &FullscreenMechanism::OnCrossPromoClicked);
    _crossPromo.Hidden.Subscribe(this, [this] { EndCrossPromoShow(false); });
    _crossPromo.ShowFailed.Subscribe(this, [this] { EndCrossPromoShow(true); });

    auto remote = Core::GetService<IFirebaseRemoteConfigService>();
    if (!remote) return;
    if (remote->IsRemoteConfigLoaded()) ReadInterval();
    remote->RemoteConfigLoadingSucceeded.Subscribe(this, [this](const auto&) { ReadInterval(); });
}

void FullscreenMechanism::SetAdsProvider(IAdsProvider& provider) {
    if (_adsProvider) return;
    _adsProvider = provider;
    ListenTo(provider);
}

void FullscreenMechanism::ReadInterval() {
    const std::string text = KARVO::GetParameter(_intervalKey);
    if (text.empty()) return;
    _interval = ParseNumber<int>(text).value_or(-1);
    if (_interval > 0) _crossPromo.Obtain();
}

bool FullscreenMechanism::IsReady(const std::string& placement) {
    return (_adsProvider && IsProviderReady(placement)) || IsCrossPromoReady();
}

bool FullscreenMechanism::IsCrossPromoReady() {
    // An ad that is on screen cannot serve a second show: the two would share one ending.
    return _interval >= 0 && _crossPromoState == CrossPromoState::Idle && _crossPromo.Obtain();
}

void FullscreenMechanism::Show(const std::string& placement) {
    _lastPlacement = placement;
    const bool providerReady = _adsProvider && IsProviderReady(placement);
    const bool isCrossPromoTurn = _interval > 0 && _normalAdsCounter + 1 >= _interval;
    if ((isCrossPromoTurn || !providerReady) && IsCrossPromoReady()) {
        _normalAdsCounter = 0;
        _crossPromoState = CrossPromoState::Showing;
        try {
            _crossPromo.Show();
        } catch (...) {
            EngineLog::CurrentException("A cross-promotion ad");
            EndCrossPromoShow(true);
        }
    } else if (providerReady) {
        ++_normalAdsCounter;
        ShowProviderAd(placement);
    } else {
        StartRoutine(After(EndOfFrame(), [this] { OnNothingToShow(); }));
    }
}

// An ad that has failed may still report itself hidden; only its first word counts.
void FullscreenMechanism::EndCrossPromoShow(bool failed) {
    if (_crossPromoState != CrossPromoState::Showing) return;
    _crossPromoState = CrossPromoState::Ending;
    StartRoutine(After(EndOfFrame(), [this, failed] { OnCrossPromoEnded(failed); }));
}

void FullscreenMechanism::DestroyCrossPromoAd() {
    _crossPromo.Destroy();
    _crossPromoState = CrossPromoState::Idle;
}

}  // namespace Karvo
