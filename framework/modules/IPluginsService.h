#pragma once

#include "framework/services/FacadeService.h"

namespace Nembril {

struct PluginsSystem {
    Event<> DisableAllTouches;
    Event<> EnableAllTouches;
};

class IPluginsConfig {
public:
    virtual ~IPluginsConfig() = default;
    virtual std::string GetParameter(const std::string& key, const std::string& defaultValue) const = 0;

    Event<> NewConfigDownloaded;
};

class IPluginsTracking {
public:
    virtual ~IPluginsTracking() = default;
    virtual void LogEvent(const std::string& eventName) = 0;
};

/// What the framework needs of an application's bundle of native plugins, where it has one.
class IPluginsService : public virtual ICoreService {
public:
    static void Describe(TypeBuilder<IPluginsService>& type) {
        DescribeFacadeService(type, "servicesFacade/servicesConfig/pluginsServiceType",
                              "Nembril.TestPlugins.TestPluginsService", StartFailure::IsTolerated);
    }

    /// The plugins may be ready later than the service is; `Initialized` tells when.
    virtual bool ArePluginsInitialized() const = 0;
    virtual PluginsSystem& System() = 0;
    virtual IPluginsConfig& Config() = 0;
    virtual IPluginsTracking& Tracking() = 0;

    Event<> Initialized;
};

class FacebookAccessToken {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    FacebookAccessToken() = default;
    FacebookAccessToken(std::string tokenString, std::string userId, TimePoint expirationTime,
                        std::vector<std::string> permissions)
        : tokenString(std::move(tokenString)),
          userId(std::move(userId)),
          expirationTime(expirationTime),
          permissions(std::move(permissions)) {}

    const std::string& TokenString() const { return tokenString; }
    const std::string& UserId() const { return userId; }
    TimePoint ExpirationTime() const { return expirationTime; }
    const std::vector<std::string>& Permissions() const { return permissions; }

private:
    std::string tokenString;
    std::string userId;
    TimePoint expirationTime;
    std::vector<std::string> permissions;
};

struct FacebookLoginResult {
    FacebookAccessToken accessToken;
};

/// A push notification that has been received.
struct Push {
    std::string text;
    std::string additionalData;
    std::string when;
    std::string type;
};

}  // namespace Nembril
