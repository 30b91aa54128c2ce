#pragma once

#include "desktop/device/Device.h"
#include "platform/java/JavaClass.h"

namespace Desktop {

/// The classes that come with the phone: locale, containers, the activity, the display and the crash handler.
void DefineSystemClasses(Platform::JavaMachine& java, const SharedDevice& device);
/// The privacy popup, the advertising identifier and the social network's ad settings.
void DefinePrivacyPlugins(Platform::JavaMachine& java, const SharedDevice& device);
/// Analytics, remote configuration and crash reports.
void DefineServicePlugins(Platform::JavaMachine& java, const SharedDevice& device);
/// The banner, the interstitial and the rewarded ad of cross promotion.
void DefineWebViewPlugins(Platform::JavaMachine& java, const SharedDevice& device);

/// Adds a method that does nothing but leave its line in the journal.
template <class... Args>
void DefineRecorded(Platform::JavaObject& object, const SharedDevice& device, const char* to, const char* method) {
    object.Define(method, [=](const Args&... args) { device->journal.Record(to, method, args...); });
}

/// A plugin's one instance, which its class hands out through "getInstance" and which keeps one listener.
struct PluginInstance {
    PluginInstance(Platform::JavaMachine& java, const std::string& className) : object(className) {
        object.Define("setListener", [listener = listener](Platform::JavaObject proxy) { *listener = proxy; });
        java.DefineClass(className).Define("getInstance", [object = object] { return object; });
    }

    Platform::JavaObject object;
    std::shared_ptr<Platform::JavaObject> listener = std::make_shared<Platform::JavaObject>();
};

}  // namespace Desktop
