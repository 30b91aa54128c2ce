#pragma once

#include "engine/ui/Gui.h"
#include "sdk/Sdk.h"

namespace Karvo {

/// Shows how a game uses the SDK: it starts it, shows the banner once ads initialise, and offers a button for each kind
/// of ad. Run it with `tarnwick --scene KARVOExample`.
class KARVOExample final : public Engine::Component {
public:
    /// Whether the remote value "review_mode" names this version of the application.
    bool ReviewMode() const { return reviewMode; }

private:
    void OnEnable() override { ListenWhileEnabled(Engine::Gui::Pass(), &KARVOExample::Draw); }
    void OnStart() override;
    void CheckReviewMode();
    void Draw(Engine::Gui& gui);

    /// Where a game would go on after an ad, and pay the reward after `VideoSuccessEvent`.
    void OnAdEnded() {}

    bool reviewMode = false;
};

}  // namespace Karvo
