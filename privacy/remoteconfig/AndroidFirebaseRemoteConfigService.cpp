/*
 * Bridges a Java remote-config plugin to the service's events. OnInitialize registers a listener
 * proxy and starts the plugin, FetchRemoteConfig asks for values, and the plugin's answers come
 * back through the On... handlers. A successful fetch is copied into remoteConfig and raised to
 * listeners. The handle remoteConfigJava also marks whether the bridge is running.
 */
#include "privacy/remoteconfig/AndroidFirebaseRemoteConfigService.h"

#include "framework/log/Log.h"
#include "framework/threads/OnMainThread.h"
#include "platform/java/JavaClass.h"
#include "privacy/analytics/IFirebaseService.h"

namespace Nembril {
namespace {

using ::Platform::JavaObject;
using Self = AndroidFirebaseRemoteConfigService;

// The default argument is evaluated at the call, so the log line names the calling method and not
// this helper.
void LogStep(const char* step, std::source_location site = std::source_location::current()) {
    Log::InfoFormat(Log::LocatedFormat("{0} {1}.", site), TypeOf<Self>().ShortName(), step);
}

}  // namespace

void AndroidFirebaseRemoteConfigService::Describe(TypeBuilder<Self>& type) {
    type.Base<IFirebaseRemoteConfigService>().Attribute(RequiredServicesAttribute::Of<IFirebaseService>());
}

void AndroidFirebaseRemoteConfigService::OnInitialize() {
    const ::Platform::JavaClass plugin("com.zelkor.sdk.firebaseremoteconfig.NativeFirebaseRemoteConfig");
    remoteConfigJava = plugin.CallStatic<JavaObject>("getInstance");
    JavaObject proxy("AndroidFirebaseRemoteConfigNativeProxy");
    // These names are what the Java side calls, so they must match its listener interface whatever
    // the C++ methods are called.
    proxy.Define("OnInitializeSucceeded", OnMainThread(this, &Self::OnInitializeSucceeded))
        .Define("OnFetchSucceeded", OnMainThread(this, &Self::OnFetchSucceeded))
        .Define("OnFetchFailed", OnMainThread(this, &Self::OnFetchFailed));
    // The listener is set before the plugin is initialized, so that its first answer has somewhere
    // to go.
    remoteConfigJava.Call("setListener", proxy);
    remoteConfigJava.Call("initialize", MinimumFetchInterval);
}

void AndroidFirebaseRemoteConfigService::OnDeinitialize() {
    isRemoteConfigInitialized = false;
    // Emptying the handle is what makes later fetches and late answers do nothing. The values
    // fetched last are kept.
    remoteConfigJava = {};
}

void AndroidFirebaseRemoteConfigService::FetchRemoteConfig() {
    LogStep("FetchRemoteConfig");
    // Before the start or after the stop the request is logged but not sent, and no event answers
    // it.
    if (remoteConfigJava) remoteConfigJava.Call("fetch");
}

// The plugin's answers that arrive after the stop are dropped: the bridge no longer speaks for the plugin, and its
// listeners have been told it has stopped.
void AndroidFirebaseRemoteConfigService::OnInitializeSucceeded() {
    if (!remoteConfigJava) return;
    // Set before the event is raised, so that listeners already find the flag true.
    isRemoteConfigInitialized = true;
    LogStep("OnFirebaseRemoteConfigInitializedSuccessful");
    FirebaseRemoteConfigInitializedSuccessful.Raise();
}

void AndroidFirebaseRemoteConfigService::OnFetchSucceeded() {
    if (!remoteConfigJava) return;
    LogStep("OnFetchSucceeded");
    // Replaces the whole set before the event, so a value gone from the plugin's list is gone here
    // too. A failed fetch leaves the earlier values in place.
    remoteConfig = GetRemoteConfigData();
    LogStep("OnFirebaseRemoteConfigFetchedSuccessful");
    RemoteConfigLoadingSucceeded.Raise(remoteConfig);
}

void AndroidFirebaseRemoteConfigService::OnFetchFailed() {
    if (!remoteConfigJava) return;
    LogStep("OnFirebaseRemoteConfigFetchFailed");
    RemoteConfigLoadingFailed.Raise();
}

// Needs a live handle, which OnFetchSucceeded has checked.
IFirebaseRemoteConfigService::Values AndroidFirebaseRemoteConfigService::GetRemoteConfigData() const {
    LogStep("GetRemoteConfigData");
    const auto list = remoteConfigJava.Call<JavaObject>("getRemoteConfigs");
    Values values;
    for (int index = 0, count = list.Call<int>("size"); index < count; ++index) {
        const auto entry = list.Call<JavaObject>("get", index);
        // If a key occurs twice in the list, the later value wins.
        values[entry.Get<std::string>("key")] = entry.Get<std::string>("value");
    }
    return values;
}

}  // namespace Nembril
