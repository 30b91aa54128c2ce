/*
 * Writes the level and the remaining amount, and bounces the container through a single tween that
 * each new bounce replaces. With `_appearOnGameStart` set, `OnStart` hides the container if no
 * match is going, and the listener from `OnEnable` shows it when one starts.
 */
#include "game/hud/widgets/UILevelCountdownProgressBar.h"

#include "game/hud/widgets/ScaleBounce.h"
#include "game/match/MatchManager.h"

namespace Tarnwick {

void UILevelCountdownProgressBar::Describe(TypeBuilder<UILevelCountdownProgressBar>& type) {
    using Self = UILevelCountdownProgressBar;
    type.Field("appearOnGameStart", &Self::_appearOnGameStart)
        .Field("container", &Self::_container, Required{})
        .Field("lvlText", &Self::_lvlText, Required{})
        .Field("progressText", &Self::_progressText, Required{})
        .Field("bounceAnimationTime", &Self::_bounceAnimationTime)
        .Field("targetBounceScale", &Self::_targetBounceScale);
}

void UILevelCountdownProgressBar::SetNewLevel(int level, int resourcesRequired) {
    _lvlText->SetText(fmt::format("Lv. {0}", level));
    SetResourceAmount(resourcesRequired, true);
}

void UILevelCountdownProgressBar::SetResourceAmount(int resources, bool doBounce) {
    _progressText->SetText(std::to_string(resources));
    // Falls back to the scale read at the start, not the present one, so interrupted bounces do
    // not add up. It also restores a sign that `SetMaxed` has shrunk.
    if (doBounce) Bounce(_startScale, _bounceAnimationTime);
}

void UILevelCountdownProgressBar::SetMaxed() {
    _lvlText->SetText("MAX");
    _progressText->SetText("-");
    // The time is for each half: with 0.2 seconds set, it swells for 0.4 and shrinks to nothing
    // for 0.4.
    Bounce(0.f, 2.f * _bounceAnimationTime);
}

void UILevelCountdownProgressBar::SetVisibile(bool visible) {
    // Jumps to the end scale, so the sign does not come back stuck in mid-bounce.
    if (!visible) _bounceTween.Complete();
    _container->SetActive(visible);
}

void UILevelCountdownProgressBar::OnEnable() {
    if (!_appearOnGameStart || !MatchManager::Instance()) return;
    ListenWhileEnabled(MatchManager::Instance()->MatchStartedEvent, [this] { _container->SetActive(true); });
}

void UILevelCountdownProgressBar::OnStart() {
    const auto match = MatchManager::Instance();
    if (_appearOnGameStart && match && !match->IsMatchGoing()) _container->SetActive(false);
    _startScale = _container->LocalScale().x;
}

void UILevelCountdownProgressBar::Bounce(float endScale, float seconds) {
    _bounceTween.Kill();
    _bounceTween = ScaleBounce(*_container, _targetBounceScale, endScale, seconds);
}

}  // namespace Tarnwick
