/*
 * Starts the native analytics plugin and passes events to it. The start-up order matters: the
 * plugin class is set first, because Send drops calls without it, then the listener, then the
 * request for the instance id that the listener receives.
 */
#include "privacy/analytics/AndroidFirebaseService.h"

#include "engine/core/Preferences.h"
#include "framework/threads/OnMainThread.h"
#include "platform/java/Android.h"
#include "privacy/consent/FollowAnalyticsConsent.h"

namespace Nembril {

using ::Platform::JavaObject;

void AndroidFirebaseService::Describe(TypeBuilder<AndroidFirebaseService>& type) {
    type.Base<IFirebaseService>().Attribute(RequiredServicesAttribute::Of<IConsentService>());
}

void AndroidFirebaseService::OnInitialize() {
    const auto instance =
        plugin.emplace("com.zelkor.sdk.firebase.core.Analytics").CallStatic<JavaObject>("getInstance");
    instance.Call("setListener",
                  JavaObject("AndroidFirebaseNativeProxy")
                      .Define("AppInstanceIdReceived", OnMainThread(this, &AndroidFirebaseService::SetAppInstanceId)));
    instance.Call("getAppInstanceId");
    // May call SetConsent before it returns, when the user has answered already, so the plugin has
    // to be set by now.
    FollowAnalyticsConsent(this, [this](bool granted) { SetConsent(granted); });
}

void AndroidFirebaseService::LogEvent(const std::string& eventName, const ::Platform::Parameters& parameters) {
    Send("logEvent", eventName, ::Platform::Android::CreateBundle(parameters));
}

void AndroidFirebaseService::LogEventOnce(const std::string& eventName) {
    // There is one mark for each event name: "level_up" gives "event_level_up_tracked".
    const std::string mark = "event_" + eventName + "_tracked";
    // Without the plugin the event would be dropped, so the method leaves before the mark is set
    // and a later call can still send it.
    if (!plugin || Preferences::GetInt(mark) != 0) return;
    Preferences::SetInt(mark, 1);
    LogEvent(eventName);
}

}  // namespace Nembril
