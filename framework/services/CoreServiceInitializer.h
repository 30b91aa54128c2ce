#pragma once

#include "framework/services/ICoreService.h"

namespace Nembril {

class PropertyTree;

/// One service on its way through the start-up: its class, what it depends on, and its object once that is made.
class CoreServiceInitializer : public Trackable {
public:
    /// For a class that was found among the registered types.
    static std::shared_ptr<CoreServiceInitializer> ForType(const TypeInfo& serviceType);
    /// For an interface with a `ServiceTypeKeyAttribute`; null when it resolves to no class.
    static std::shared_ptr<CoreServiceInitializer> ForConfigurableType(const TypeInfo& identifyingType,
                                                                       PropertyTree& config);

    CoreServiceInitializer(const TypeInfo& serviceType, const TypeInfo& identifyingType)
        : serviceType(serviceType), serviceIdentifyingType(identifyingType) {}

    const TypeInfo& ServiceType() const { return serviceType; }
    const TypeInfo& ServiceIdentifyingType() const { return serviceIdentifyingType; }
    // Null without the attribute.
    const ServiceTypeNames* RequiredServices() const;
    const ServiceTypeNames* InitializeAfterServices() const;
    const ServiceInitializationConfigurationAttribute* ServiceInitializationConfiguration() const;
    bool FailCoreInitializationOnServiceInitializationFail() const;
    /// Whether this service meets a dependency on that type.
    bool Matches(const TypeInfo* type) const;
    std::string ToString() const;

    /// False when the object does not implement the identifying type.
    bool CreateServiceInstance();
    const std::shared_ptr<ICoreService>& ServiceInstance() const { return serviceInstance; }

    void InitializeService(std::function<void(bool)> callback);
    void DeinitializeService(std::function<void()> callback);

private:
    void FinishStart(bool succeeded);

    const TypeInfo& serviceType;
    const TypeInfo& serviceIdentifyingType;
    std::shared_ptr<ICoreService> serviceInstance;
    IAsyncCoreService* asyncService = nullptr;
    std::function<void(bool)> initializeCallback;
    std::function<void()> deinitializeCallback;
    bool isServiceInitialized = false;
};

}  // namespace Nembril
