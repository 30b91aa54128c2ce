#pragma once

#include <map>

#include "framework/services/ICoreService.h"
#include "framework/services/ServiceAttributes.h"

namespace Nembril {

/// The bridge to the native remote-configuration plugin. It never fetches by itself. A good fetch replaces all the
/// values and a failed one leaves them. Main thread only.
class IFirebaseRemoteConfigService : public virtual ICoreService {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    static void Describe(TypeBuilder<IFirebaseRemoteConfigService>& type) {
        type.Interface()
            .Attribute(ServiceIdentifyingTypeAttribute{})
            .Attribute(ServiceInitializationConfigurationAttribute{true});
    }

    virtual bool IsRemoteConfigInitialized() const = 0;
    virtual const Values& RemoteConfig() const = 0;
    /// Ends later, in one of the two loading events.
    virtual void FetchRemoteConfig() = 0;

    /// A fetch that brings no keys does not count.
    bool IsRemoteConfigLoaded() const { return !RemoteConfig().empty(); }
    std::optional<std::string> Find(std::string_view key) const {
        const auto found = RemoteConfig().find(key);
        return found == RemoteConfig().end() ? std::nullopt : std::optional(found->second);
    }

    Event<> FirebaseRemoteConfigInitializedSuccessful;
    Event<const Values&> RemoteConfigLoadingSucceeded;
    Event<> RemoteConfigLoadingFailed;
};

}  // namespace Nembril
