/*
 * Declares how the application attaches keys, messages, a user and caught exceptions to its crash
 * reports, and how collection is switched.
 */
#pragma once

#include "framework/services/ICoreService.h"
#include "framework/services/ServiceAttributes.h"

namespace Nembril {

/// The bridge to the native crash-report plugin. Nothing is reported back. Main thread only.
class IFirebaseCrashlyticsService : public virtual ICoreService {
public:
    using KeyValue = std::variant<std::string, int, float, bool>;

    static void Describe(TypeBuilder<IFirebaseCrashlyticsService>& type) {
        type.Interface()
            .Attribute(ServiceIdentifyingTypeAttribute{})
            .Attribute(ServiceInitializationConfigurationAttribute{true});
    }

    // A double fits no alternative of KeyValue without narrowing, so a fraction is passed as 0.5f
    // and not 0.5.
    virtual void SetCustomKey(const std::string& key, const KeyValue& value) = 0;
    virtual void LogMessage(const std::string& message) = 0;
    virtual void SetUserId(const std::string& identifier) = 0;
    // Takes the base class by reference, so anything derived from std::exception can be passed.
    virtual void LogException(const std::exception& exception) = 0;
    virtual void SetCrashlyticsCollectionEnabled(bool enabled) = 0;
};

}  // namespace Nembril
