#pragma once

#include "framework/services/ICoreService.h"
#include "framework/services/ServiceAttributes.h"
#include "platform/Parameters.h"

namespace Nembril {

/// The bridge to the native analytics plugin. Nothing is reported back. Main thread only.
class IFirebaseService : public virtual ICoreService {
public:
    static void Describe(TypeBuilder<IFirebaseService>& type) {
        type.Interface()
            .Attribute(ServiceIdentifyingTypeAttribute{})
            .Attribute(ServiceInitializationConfigurationAttribute{true});
    }

    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const ::Platform::Parameters& parameters) = 0;
    /// Once for the installation.
    virtual void LogEventOnce(const std::string& eventName) = 0;
    virtual void SetConsent(bool hasConsent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserPropertyString(const std::string& name, const std::string& propertyString) = 0;

    /// Empty until the plugin has reported it.
    virtual const std::string& AppInstanceId() const = 0;
    virtual void SetAppInstanceId(const std::string& appInstanceId) = 0;
};

}  // namespace Nembril
