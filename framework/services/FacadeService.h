#pragma once

#include "framework/services/ICoreService.h"

namespace Nembril {

enum class StartFailure { StopsStartUp, IsTolerated };

/// Describes an interface that `Core` has a property for, whose implementation is named by `key` in
/// "servicesFacade/servicesConfig".
template <class Interface>
void DescribeFacadeService(TypeBuilder<Interface>& type, const std::string& key, std::string defaultType,
                           StartFailure failure = StartFailure::StopsStartUp) {
    type.Interface()
        .Attribute(ServiceIdentifyingTypeAttribute{})
        .Attribute(ServiceTypeKeyAttribute{"servicesFacade/servicesConfig/" + key, std::move(defaultType)})
        .Attribute(ServiceInitializationConfigurationAttribute{failure == StartFailure::StopsStartUp});
}

}  // namespace Nembril
