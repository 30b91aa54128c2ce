/*
 * Shows a rewarded page through the Java plugin and closes the ad with its result. Each show hands
 * the plugin a new listener, whose events go to the main thread and from there to
 * `RewardedController::HandleAdEvent`. The controller finds the ad by its identifier and ends it
 * through `HideWithResult`.
 */
#include "crosspromo/ads/Rewarded.h"

#include "crosspromo/controllers/RewardedController.h"
#include "engine/core/EngineLog.h"
#include "framework/threads/ThreadUtility.h"
#include "platform/java/JavaClass.h"

namespace Nembril::CrossPromo {
namespace {

using ::Platform::JavaObject;

/// The plugin calls it on a thread of its own.
JavaObject RewardedAndroidListner(AdAction handler) {
    const auto onEvent = [handler](const std::string& adId, const std::string& eventId, const std::string& data) {
        EngineLog::Info("ENTER callback OnAndroidAdEventReceived: {} {} {}", adId, eventId, data);
        // Captured by copy, because the texts arrive as references that may be gone when the main
        // thread gets to them.
        ThreadUtility::ExecuteOnMainThread([=] { handler(adId, eventId, data); });
    };
    return JavaObject("com.zelkor.crosspromotion.WebViewAdEventListner").Define("OnAdEventReceived", onEvent);
}

}  // namespace

void Rewarded::ShowInPlugin(const std::string& hostPage, const std::string& displayText) {
    ::Platform::JavaClass("com.zelkor.crosspromotion.WebViewRewarded")
        .CallStatic("ShowRewarded", Identifier(), hostPage, displayText,
                    RewardedAndroidListner(&RewardedController::HandleAdEvent));
}

void Rewarded::HideWithResult(bool earned) {
    const auto keptAlive = shared_from_this();
    MarkDestroyed();
    // Settled before both events, so a handler of either already reads the final `GrantReward`.
    grantReward = earned;
    HiddenWithResult.Raise(earned);
    Hidden.Raise();
}

}  // namespace Nembril::CrossPromo
