/*
 * Puts the names and events of rewarded videos on the shared full-screen logic. Reports from
 * either source pass through the protected virtual handlers, which raise the public events, so a
 * subclass can step in at one place for both.
 */
#pragma once

#include "sdk/mechanisms/FullscreenMechanism.h"

namespace Karvo {

/// Shows rewarded videos. Each show ends in one of `VideoSuccessEvent`, `VideoCanceledEvent` and `VideoFailEvent`.
class RewardedMechanism : public FullscreenMechanism {
public:
    RewardedMechanism() : FullscreenMechanism(Nembril::CrossPromo::AdUnit::Rewarded, "WelmRewardedInterval") {}

    bool IsRewardedReady(const std::string& placement) { return IsReady(placement); }
    bool IsCpRewardedReady() { return IsCrossPromoReady(); }
    // Asks the provider alone: a cross-promotion video on screen does not count, and without a
    // provider the answer is false.
    bool IsRewardedShowed() const { return adsProvider && adsProvider->IsVideoShowed(); }
    void ShowRewarded(const std::string& placement) { Show(placement); }

    Engine::Event<> VideoCachedSuccessfulEvent;
    Engine::Event<const std::string& /*placement*/> VideoDisplayEvent;
    Engine::Event<> VideoSuccessEvent;
    Engine::Event<const std::string& /*placement*/> VideoFailEvent;
    Engine::Event<> VideoCanceledEvent;
    Engine::Event<> VideoClickEvent;

protected:
    // An override of one of these handlers has to call the base version, or raise the event
    // itself, for listeners to hear of it.
    virtual void OnVideoCachedSuccessfulEvent() { VideoCachedSuccessfulEvent.Raise(); }
    virtual void OnVideoDisplayEvent(const std::string& placement) { VideoDisplayEvent.Raise(placement); }
    virtual void OnVideoSuccessEvent() { VideoSuccessEvent.Raise(); }
    virtual void OnVideoFailEvent(const std::string& placement) { VideoFailEvent.Raise(placement); }
    virtual void OnVideoCanceledEvent() { VideoCanceledEvent.Raise(); }
    virtual void OnVideoClickEvent() { VideoClickEvent.Raise(); }

private:
    void ListenTo(IAdsProvider& provider) override;
    bool IsProviderReady(const std::string& placement) const override;
    void ShowProviderAd(const std::string& placement) override;
    void OnCrossPromoShown() override { OnVideoDisplayEvent(lastPlacement); }
    void OnCrossPromoClicked() override { OnVideoClickEvent(); }
    void OnCrossPromoEnded(bool failed) override;
    // Runs at the end of the frame, after `Show` has returned, so a caller can rely on the failure
    // not arriving inside its own call.
    void OnNothingToShow() override { OnVideoFailEvent(lastPlacement); }
};

}  // namespace Karvo
