#pragma once

#include "framework/services/ICoreService.h"
#include "framework/services/ServiceAttributes.h"

namespace Nembril {

/// Facts about the application. The links are those for the device's language, where there are any.
class IApplicationMetadataService : public virtual ICoreService {
public:
    static void Describe(TypeBuilder<IApplicationMetadataService>& type) {
        type.Interface().Attribute(ServiceIdentifyingTypeAttribute{});
    }

    /// The package name.
    virtual std::string StoreApplicationIdentifier() const = 0;
    virtual std::string GetPrivacyPolicyUrl() const = 0;
    virtual std::string GetTermsOfServiceUrl() const = 0;
};

}  // namespace Nembril
