/*
 * Maps configuration keys to the members that choose the services and steer the start and
 * diagnostics. The strings are the keys, and the `Formerly` lists hold the older keys of the same
 * fields.
 */
#include "framework/config/ServicesFacadeConfigNode.h"

namespace Nembril {

using Formerly = FormerlySerializedAsAttribute;

void ServicesConfig::Describe(TypeBuilder<ServicesConfig>& type) {
    using Self = ServicesConfig;
    // The string is tied to written configurations and patches, while the member can be renamed
    // freely. When a key changes, its old spelling belongs in the list, as with "audioModuleType"
    // for "audioServiceType". A field can have several: localization lists both "localeModuleType"
    // and "localeServiceType".
    type.Field("assetsServiceType", &Self::assetsServiceType)
        .Field("advertsServiceType", &Self::advertsServiceType, Formerly{{"advertsModuleType"}})
        .Field("audioServiceType", &Self::audioServiceType, Formerly{{"audioModuleType"}})
        .Field("dataServiceType", &Self::dataServiceType, Formerly{{"dataModuleType"}})
        .Field("localizationServiceType", &Self::localizationServiceType,
               Formerly{{"localeModuleType", "localeServiceType"}})
        .Field("loggerConfiguratorServiceType", &Self::loggerConfiguratorServiceType,
               Formerly{{"loggerConfiguratorType"}})
        .Field("pluginsServiceType", &Self::pluginsServiceType, Formerly{{"pluginsModuleType"}})
        .Field("stateServiceType", &Self::stateServiceType, Formerly{{"stateModuleType"}})
        .Field("storeServiceType", &Self::storeServiceType, Formerly{{"storeModuleType"}})
        .Field("dateTimeServiceType", &Self::dateTimeServiceType);
}

void ServicesFacadeConfigNode::Describe(TypeBuilder<ServicesFacadeConfigNode>& type) {
    using Self = ServicesFacadeConfigNode;
    // The older key "modulesConfig" concerns just this level; the keys inside that subtree are
    // matched by the description of its own type.
    type.Field("initializeCoreAutomatically", &Self::initializeCoreAutomatically)
        .Field("remoteConfigHandlerTypeName", &Self::remoteConfigHandlerTypeName)
        .Field("waitForRemoteConfig", &Self::waitForRemoteConfig)
        .Field("servicesConfig", &Self::servicesConfig, Formerly{{"modulesConfig"}})
        .Field("ignoredInitializationFailureTypes", &Self::ignoredInitializationFailureTypes);
}

void DiagnosticsConfig::Describe(TypeBuilder<DiagnosticsConfig>& type) {
    // A patch finds a field by the key given here, and logs an error for a key that no description
    // names.
    type.Field("throwExceptions", &DiagnosticsConfig::throwExceptions);
}

}  // namespace Nembril
