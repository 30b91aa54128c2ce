/*
 * Funnels the outgoing calls through one helper that forwards them to static methods of the plugin
 * class. Whether the plugin member has a value is the on/off switch: starting the service sets it,
 * stopping resets it, and calls made outside that span vanish without a log entry or an error.
 */
#pragma once

#include "framework/services/CoreService.h"
#include "platform/java/JavaClass.h"
#include "privacy/analytics/IFirebaseService.h"

namespace Nembril {

/// Sends to the plugin between its start and its stop, and mirrors the analytics consent into it.
class AndroidFirebaseService final : public CoreService, public IFirebaseService {
public:
    static void Describe(TypeBuilder<AndroidFirebaseService>& type);

    void LogEvent(const std::string& eventName) override { Send("logEvent", eventName); }
    void LogEvent(const std::string& eventName, const ::Platform::Parameters& parameters) override;
    void LogEventOnce(const std::string& eventName) override;
    void SetConsent(bool hasConsent) override { Send("setConsent", hasConsent); }
    void SetUserId(const std::string& userId) override { Send("setUserId", userId); }
    void SetUserPropertyString(const std::string& name, const std::string& propertyString) override {
        Send("setUserProperty", name, propertyString);
    }

    const std::string& AppInstanceId() const override { return appInstanceId; }
    // Also the target of the plugin's callback, which OnInitialize registers. Stopping the service
    // does not clear the value.
    void SetAppInstanceId(const std::string& value) override { appInstanceId = value; }

private:
    void OnInitialize() override;
    void OnDeinitialize() override { plugin.reset(); }

    // The Java method is named by text, so the C++ compiler does not notice a misspelled name or
    // arguments that do not fit.
    void Send(const char* method, const auto&... arguments) const {
        if (plugin) plugin->CallStatic(method, arguments...);
    }

    std::optional<::Platform::JavaClass> plugin;
    std::string appInstanceId;
};

}  // namespace Nembril
