#pragma once

#include "framework/config/ServicesFacadeConfigNode.h"
#include "framework/services/ICoreService.h"

namespace Nembril {

enum class StartFailure { StopsStartUp, IsTolerated };

/// Describes an interface that `Core` has a property for. `key` is the path of the configuration entry that names its
/// implementation; a bare name stands for an entry of `CoreServicesConfigPath`.
template <class Interface>
void DescribeFacadeService(TypeBuilder<Interface>& type, std::string key, std::string defaultType,
                           StartFailure failure = StartFailure::StopsStartUp) {
    if (key.find('/') == std::string::npos) {
        key = fmt::format("{}/{}", ServicesFacadeConfigNode::CoreServicesConfigPath, key);
    }
    type.Interface()
        .Attribute(ServiceIdentifyingTypeAttribute{})
        .Attribute(ServiceTypeKeyAttribute{std::move(key), std::move(defaultType)})
        .Attribute(ServiceInitializationConfigurationAttribute{failure == StartFailure::StopsStartUp});
}

}  // namespace Nembril
