#pragma once

#include "framework/config/ConfigNode.h"

namespace Nembril {

/// The classes that implement the facade's interfaces; an empty name stands for the interface's default. The start-up
/// reads these, and a few that have no field here, by their paths.
struct ServicesConfig {
    static void Describe(TypeBuilder<ServicesConfig>& type);

    std::string assetsServiceType;
    std::string advertsServiceType;
    std::string audioServiceType;
    std::string dataServiceType;
    std::string localizationServiceType;
    std::string loggerConfiguratorServiceType;
    std::string pluginsServiceType;
    std::string stateServiceType;
    std::string storeServiceType;
    std::string dateTimeServiceType;
};

/// How the framework starts.
struct ServicesFacadeConfigNode : ConfigNode {
    static constexpr std::string_view ConfigKey = "servicesFacade";
    static constexpr std::string_view CoreServicesConfigPath = "servicesFacade/servicesConfig";
    static constexpr std::string_view DefaultFileName = "Services Facade Config Node";
    static void Describe(TypeBuilder<ServicesFacadeConfigNode>& type);
    std::string_view Key() const override { return ConfigKey; }

    bool initializeCoreAutomatically = false;
    std::string remoteConfigHandlerTypeName = "Nembril.Initialization.PluginsRemoteConfigHandler";
    /// The services start only when the handler has its configuration.
    bool waitForRemoteConfig = false;
    ServicesConfig servicesConfig;
    /// Full names of the classes whose failed start does not stop the start-up.
    std::vector<std::string> ignoredInitializationFailureTypes;
};

/// The section that `Exceptions` follows.
struct DiagnosticsConfig : ConfigNode {
    static constexpr std::string_view ConfigKey = "diagnostics";
    static constexpr std::string_view DefaultFileName = "Diagnostics Config Node";
    static void Describe(TypeBuilder<DiagnosticsConfig>& type);
    std::string_view Key() const override { return ConfigKey; }

    bool throwExceptions = false;
};

}  // namespace Nembril
