#pragma once

#include "desktop/device/DeviceProfile.h"
#include "engine/Engine.h"
#include "engine/ui/widgets/Label.h"

namespace Desktop {

/// The frame of a full-screen ad, which counts down in real time. During the countdown its button "SkipAd" leaves
/// without a reward; afterwards "CloseAd" takes its place. With the outcome `Cancel` the viewer of a rewarded ad walks
/// off by themselves just before the end. It closes exactly once.
class AdScreen final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AdScreen>& type);
    static AdScreen& Show(const Engine::Template<AdScreen>& look, const DeviceProfile::Ads& ads, bool rewarded);

    /// With whether a reward was earned.
    Engine::Event<bool> Closed;

private:
    Engine::Routine CountDown(double seconds, bool rewarded, bool walksOff);
    void Close();

    Engine::Ref<Engine::Label> _status;
    Engine::Ref<Engine::Graphic> _progress;
    Engine::Ref<Engine::SceneObject> _skipButton;
    Engine::Ref<Engine::SceneObject> _closeButton;

    bool _earnedReward = false;
};

}  // namespace Desktop
