/*
 * Stands in for the Java classes behind analytics, remote config and crash reports. Each function
 * registers one class with the JavaMachine, and the calls made to it go to the device's journal.
 * Methods that owe a reply send it through the device to the listener of their plugin instance.
 * What this code keeps between calls is the set of fetched remote-config values, which "fetch"
 * writes and "getRemoteConfigs" reads.
 */
#include "desktop/plugins/Plugins.h"

namespace Desktop {
namespace {

using namespace Platform;
using Text = std::string;

void DefineAnalytics(JavaMachine& java, const SharedDevice& device) {
    constexpr const char* className = "com.zelkor.sdk.firebase.core.Analytics";
    PluginInstance plugin(java, className);
    // The closure holds its own copies of the device and listener pointers, so it can still answer
    // after `plugin` has gone out of scope.
    plugin.object.Define("getAppInstanceId", [device, listener = plugin.listener] {
        device->journal.Record("analytics", "getAppInstanceId");
        device->Answer(*listener, "AppInstanceIdReceived", "desktop-app-instance");
    });

    JavaObject& statics = java.DefineClass(className);
    // This form takes a bundle and reads its entries from the attached `Parameters`; the one
    // defined below takes a name alone.
    statics.Define("logEvent", [device](const Text& name, const JavaObject& bundle) {
        device->journal.Record("analytics", "logEvent", name, bundle.Attached<Parameters>());
    });
    DefineRecorded<Text>(statics, device, "analytics", "logEvent");
    DefineRecorded<bool>(statics, device, "analytics", "setConsent");
    DefineRecorded<Text>(statics, device, "analytics", "setUserId");
    DefineRecorded<Text, Text>(statics, device, "analytics", "setUserProperty");
}

JavaObject ListOf(const DeviceProfile::Texts& values) {
    // Captures the values by copy, so a later fetch leaves a list that was already handed out as
    // it was. `at` throws for an index out of range, and for a negative one too, because the cast
    // turns -1 into a huge number.
    const auto entryAt = [values](int index) {
        const auto& [key, value] = values.at(static_cast<std::size_t>(index));
        return JavaObject("RemoteConfigEntry").Set("key", key).Set("value", value);
    };
    return JavaObject("java.util.List")
        .Define("size", [size = static_cast<int>(values.size())] { return size; })
        .Define("get", entryAt);
}

void DefineRemoteConfig(JavaMachine& java, const SharedDevice& device) {
    PluginInstance plugin(java, "com.zelkor.sdk.firebaseremoteconfig.NativeFirebaseRemoteConfig");
    // Shared by the two closures below and alive as long as either of them. It is empty until a
    // fetch succeeds, so a list asked for earlier has size 0.
    const auto fetched = std::make_shared<DeviceProfile::Texts>();
    plugin.object.Define("initialize", [device, listener = plugin.listener](int minimumFetchInterval) {
        device->journal.Record("remoteConfig", "initialize", minimumFetchInterval);
        device->Answer(*listener, "OnInitializeSucceeded");
    });
    plugin.object.Define("fetch", [device, fetched, listener = plugin.listener] {
        device->journal.Record("remoteConfig", "fetch");
        // Offline, the values of the last successful fetch stay in place although the listener
        // hears of a failure.
        if (device->profile.online) *fetched = device->profile.remoteConfig;
        device->Answer(*listener, device->profile.online ? "OnFetchSucceeded" : "OnFetchFailed");
    });
    plugin.object.Define("getRemoteConfigs", [device, fetched] {
        device->journal.Record("remoteConfig", "getRemoteConfigs");
        return ListOf(*fetched);
    });
}

void DefineCrashReports(JavaMachine& java, const SharedDevice& device) {
    JavaObject& statics = java.DefineClass("com.zelkor.sdk.firebase.FCrashlytics");
    // Four definitions share this name and differ only in the type of the value.
    DefineRecorded<Text, Text>(statics, device, "crashReports", "setCustomKey");
    DefineRecorded<Text, int>(statics, device, "crashReports", "setCustomKey");
    DefineRecorded<Text, float>(statics, device, "crashReports", "setCustomKey");
    DefineRecorded<Text, bool>(statics, device, "crashReports", "setCustomKey");
    DefineRecorded<Text>(statics, device, "crashReports", "logMessage");
    DefineRecorded<Text>(statics, device, "crashReports", "setUserId");
    DefineRecorded<Text>(statics, device, "crashReports", "logException");
    DefineRecorded<bool>(statics, device, "crashReports", "setCrashlyticsCollectionEnabled");
}

}  // namespace

void DefineServicePlugins(JavaMachine& java, const SharedDevice& device) {
    DefineAnalytics(java, device);
    DefineRemoteConfig(java, device);
    DefineCrashReports(java, device);
}

}  // namespace Desktop
