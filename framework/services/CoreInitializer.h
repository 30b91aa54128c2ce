#pragma once

#include "framework/config/Config.h"
#include "framework/config/ServicesFacadeConfigNode.h"
#include "framework/services/IRemoteConfigHandler.h"
#include "framework/services/ServiceDiscovery.h"

namespace Nembril {

/// The machinery behind `Core`. It makes all services, starts them strictly one after another and stops them in
/// reverse. An asynchronous service carries the sequence on from wherever it reports back.
class CoreInitializer : public Trackable {
public:
    bool IsInitialized() const { return isInitialized; }
    bool IsInitializing() const { return isInitializing; }
    bool IsDeinitializing() const { return isDeinitializing; }
    Config* GetConfig() const { return config.get(); }
    /// Null while there is no configuration.
    ServicesFacadeConfigNode* ServicesFacade();
    IRemoteConfigHandler* RemoteConfigHandler() const { return remoteConfigHandler.get(); }
    /// In start order. Empty before the first start and after a stop.
    const ServiceInitializers& Services() const { return coreServiceInitializers; }
    /// The object behind the facade's property for that interface, or null.
    ICoreService* FacadeService(const TypeInfo& identifyingType) const;

    /// Loads the configuration unless it is loaded.
    void InitializeLocalConfig();
    /// After a failure the services that have started keep running, until the next start replaces them.
    void Initialize(std::function<void(bool)> callback);
    void Deinitialize(bool clearServiceInstances, std::function<void()> callback);

private:
    void StartServices();
    void StartFrom(std::size_t position);
    bool MayGoOnWithout(const CoreServiceInitializer& service);
    void FinishStart(bool succeeded);
    void StopFirst(std::size_t count, bool clearServiceInstances);
    void FinishStop(bool clearServiceInstances);
    void ReportConfigMismatch() const;
    /// An exception ends the start, and must not leave it marked as going on for ever.
    void RunStartStep(const std::function<void()>& step);

    std::shared_ptr<Config> config;
    std::shared_ptr<ServicesFacadeConfigNode> servicesFacadeConfigNode;
    std::shared_ptr<IRemoteConfigHandler> remoteConfigHandler;
    std::map<const TypeInfo*, std::shared_ptr<ICoreService>> facadeServices;
    ServiceInitializers coreServiceInitializers;
    std::function<void(bool)> initializationCallback;
    std::function<void()> deinitializationCallback;
    bool isInitialized = false;
    bool isInitializing = false;
    bool isDeinitializing = false;
};

}  // namespace Nembril
