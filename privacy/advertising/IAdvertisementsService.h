#pragma once

#include "engine/routines/Task.h"
#include "framework/services/ICoreService.h"
#include "framework/services/ServiceAttributes.h"

namespace Nembril {

class IAdvertisingIdentifierStatus {
public:
    virtual ~IAdvertisingIdentifierStatus() = default;

    virtual bool IsSupported() const = 0;
    /// May be empty.
    virtual const std::string& AdvertisingIdentifier() const = 0;
    /// Empty on success.
    virtual const std::string& ErrorMessage() const = 0;
};

/// Gives the device's advertising identifier. Whether it may be used is for the consent service to say.
class IAdvertisementsService : public virtual ICoreService {
public:
    static void Describe(TypeBuilder<IAdvertisementsService>& type) {
        type.Interface().Attribute(ServiceIdentifyingTypeAttribute{});
    }

    /// Completes with null when the platform has no provider.
    virtual Task<std::shared_ptr<const IAdvertisingIdentifierStatus>> GetAdvertisingIdentifierStatusAsync() = 0;
};

}  // namespace Nembril
