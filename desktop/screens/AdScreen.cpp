/*
 * Runs a full-screen ad's countdown and reports at the end whether a reward was earned. Show
 * creates the screen and starts the CountDown routine, and Close ends it at any time and raises
 * Closed.
 */
#include "desktop/screens/AdScreen.h"

namespace Desktop {

using namespace Engine;

void AdScreen::Describe(TypeBuilder<AdScreen>& type) {
    type.Field("status", &AdScreen::_status, Required{})
        .Field("progress", &AdScreen::_progress, Required{})
        .Field("skipButton", &AdScreen::_skipButton, Required{})
        .Field("closeButton", &AdScreen::_closeButton, Required{})
        .Method("Close", &AdScreen::Close);
}

AdScreen& AdScreen::Show(const Template<AdScreen>& look, const DeviceProfile::Ads& ads, bool rewarded) {
    AdScreen& screen = look.Instantiate();
    screen.Object().SurviveSceneLoads();
    // Only a rewarded ad can be walked out of; an interstitial plays on under the same outcome.
    // The routine gets plain values, since `ads` need not outlive this call.
    screen.StartRoutine(screen.CountDown(ads.seconds, rewarded, rewarded && ads.outcome == AdOutcome::Cancel));
    return screen;
}

Routine AdScreen::CountDown(double seconds, bool rewarded, bool walksOff) {
    const double end = Time::RealNow() + seconds;
    do {
        const double left = end - Time::RealNow();
        // With 4.2 of 5 seconds left, the text says 5 and the bar stands at 0.16.
        _status->SetText(fmt::format("{} in {}", rewarded ? "Reward" : "Ends", ToInt(std::ceil(left))));
        _progress->SetFillAmount(static_cast<float>(1 - left / seconds));
        // At least one frame passes before the routine can call `Close`, so the caller has time to
        // subscribe to `Closed`.
        co_await NextFrame();
    } while (Time::RealNow() < end);

    if (walksOff) {
        Close();
        co_return;
    }
    // Set only after the full time, so closing earlier reports false.
    _earnedReward = rewarded;
    _status->SetText(rewarded ? "Reward earned!" : "Thanks for watching");
    _progress->SetFillAmount(1.f);
    _skipButton->SetActive(false);
    _closeButton->SetActive(true);
}

void AdScreen::Close() {
    StopAllRoutines();
    Object().SetActive(false);
    Object().Destroy();
    Closed.Raise(_earnedReward);
}

}  // namespace Desktop
