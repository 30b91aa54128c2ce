/*
 * Forwards crash-report calls to static methods of a Java class. Everything goes through Send,
 * which quietly drops a call while the plugin is absent, so callers need not check whether the
 * service has started.
 */
#pragma once

#include "framework/services/CoreService.h"
#include "framework/text/Format.h"
#include "platform/java/JavaClass.h"
#include "privacy/analytics/IFirebaseService.h"
#include "privacy/consent/FollowAnalyticsConsent.h"
#include "privacy/crashes/IFirebaseCrashlyticsService.h"

namespace Nembril {

/// Sends to the plugin between its start and its stop. The analytics consent switches crash collection on or off.
class AndroidFirebaseCrashlyticsService final : public CoreService, public IFirebaseCrashlyticsService {
public:
    static void Describe(TypeBuilder<AndroidFirebaseCrashlyticsService>& type) {
        type.Base<IFirebaseCrashlyticsService>().Attribute(RequiredServicesAttribute::Of<IFirebaseService>());
    }

    void SetCustomKey(const std::string& key, const KeyValue& value) override {
        // Passes on the type that the variant holds: the int 3 is sent as an int, the string "3"
        // as a string.
        std::visit([&](const auto& typed) { Send("setCustomKey", key, typed); }, value);
    }
    void LogMessage(const std::string& message) override { Send("logMessage", message); }
    void SetUserId(const std::string& identifier) override { Send("setUserId", identifier); }
    void LogException(const std::exception& exception) override { Send("logException", ExceptionText(exception)); }
    void SetCrashlyticsCollectionEnabled(bool enabled) override { Send("setCrashlyticsCollectionEnabled", enabled); }

private:
    void OnInitialize() override {
        // The plugin must exist before the consent is followed: Send would drop a setting reported
        // any earlier.
        plugin.emplace("com.zelkor.sdk.firebase.FCrashlytics");
        FollowAnalyticsConsent(this, [this](bool granted) { SetCrashlyticsCollectionEnabled(granted); });
    }
    void OnDeinitialize() override { plugin.reset(); }

    // Java methods are named by string, so a misspelt name isn't caught when this is built.
    void Send(const char* method, const auto&... arguments) const {
        if (plugin) plugin->CallStatic(method, arguments...);
    }

    // Empty before the start and after the stop.
    std::optional<::Platform::JavaClass> plugin;
};

}  // namespace Nembril
