/*
 * Walks through a game's use of KARVO: subscribe, start, show a banner, then show ads from
 * buttons. OnStart does the wiring once, and Draw offers the buttons on each GUI pass. Review mode
 * is worked out from the remote configuration whenever that is loaded.
 */
#include "sdk/testing/KARVOExample.h"

#include "engine/runtime/AppInfo.h"
#include "framework/Core.h"
#include "privacy/remoteconfig/IFirebaseRemoteConfigService.h"
#include "sdk/KARVO.h"
#include "sdk/testing/ScreenArea.h"

namespace Karvo {

using namespace Nembril;

void KARVOExample::OnStart() {
    // Subscribed before the SDK starts, so that no ending can be missed. All five lead to the same
    // handler.
    for (Event<>* ending : {&KARVO::VideoSuccessEvent, &KARVO::VideoFailEvent, &KARVO::VideoCancelEvent,
                            &KARVO::InterstitialCloseEvent, &KARVO::InterstitialFailEvent}) {
        ending->Subscribe(this, &KARVOExample::OnAdEnded);
    }
    KARVO::StartKARVO();
    // Initialisation may already be complete, in which case the banner is shown directly.
    // Otherwise it waits for the event and then for the end of that frame.
    if (KARVO::initializationComplete) {
        KARVO::ShowBanner();
    } else {
        KARVO::InitializationStartEvent.Subscribe(this,
                                                  [this] { StartRoutine(After(EndOfFrame(), &KARVO::ShowBanner)); });
    }
    if (auto remote = Core::GetService<IFirebaseRemoteConfigService>()) {
        // Values that are already there are checked now, and each later successful load checks
        // again.
        if (remote->IsRemoteConfigLoaded()) CheckReviewMode();
        remote->RemoteConfigLoadingSucceeded.Subscribe(this, [this](const auto&) { CheckReviewMode(); });
    }
}

void KARVOExample::CheckReviewMode() {
    reviewMode = AppInfo::Current().version == KARVO::GetRemoteParameter("review_mode");
}

void KARVOExample::Draw(Gui& gui) {
    const std::string placement = "Test_Placement";
    const auto button = [&](float x, float y, const char* label) {
        return gui.Button(ScreenArea(x, y, 0.3f, 0.2f), label);
    };
    gui.Label(ScreenArea(0.f, 0.f, 1.f, 0.1f), fmt::format("Review Mode: {}", reviewMode ? "ON" : "OFF"));
    // Readiness is asked only when the button reports a press, as the left side is tested first.
    if (button(0.1f, 0.1f, "Show Rewarded") && KARVO::IsRewardedReady(placement)) KARVO::ShowRewarded(placement);
    if (button(0.6f, 0.1f, "Show Interstitial") && KARVO::IsInterstitialReady(placement))
        KARVO::ShowInterstitial(placement);
    if (button(0.1f, 0.4f, "Show Banner")) KARVO::ShowBanner();
    if (button(0.6f, 0.4f, "Hide Banner")) KARVO::HideBanner();
}

}  // namespace Karvo
