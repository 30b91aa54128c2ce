/*
 * Drives the start and stop of the services as a chain of callbacks. A start loads the
 * configuration, optionally waits for the remote one, creates every discovered service and then
 * initializes them by position. Each service's report triggers the next step, so the chain may
 * finish inside the first call or long after it. `FinishStart` and `FinishStop` settle the flags
 * before they call back, and a stop needs a completed start.
 */
#include "framework/services/CoreInitializer.h"

#include "framework/config/ConfigTools.h"
#include "framework/log/Log.h"
#include "framework/modules/IPluginsService.h"
#include "framework/reflection/ReflectionUtility.h"
#include "framework/utilities/Exceptions.h"

namespace Nembril {

ServicesFacadeConfigNode* CoreInitializer::ServicesFacade() {
    // The node is cached until `FinishStop` drops it together with the configuration it came from.
    if (!servicesFacadeConfigNode && config) servicesFacadeConfigNode = config->GetSection<ServicesFacadeConfigNode>();
    return servicesFacadeConfigNode.get();
}

ICoreService* CoreInitializer::FacadeService(const TypeInfo& identifyingType) const {
    const auto found = facadeServices.find(&identifyingType);
    return found == facadeServices.end() ? nullptr : found->second.get();
}

void CoreInitializer::InitializeLocalConfig() {
    if (!config) config = ConfigTools::LoadConfig();
}

void CoreInitializer::Initialize(std::function<void(bool)> callback) {
    // A start refused here or below returns without calling `callback`, unlike a refused stop.
    if (isInitialized) {
        Log::Warning("Core is already initialized. Cannot initialize it again until it's deinitialized.");
        return;
    }
    if (isInitializing) {
        Log::Warning(
            "Core is in process of initialization. Cannot Initialize it again until current initialization process "
            "fails or until it's deinitialized.");
        return;
    }
    isInitializing = true;
    // Kept in a member because the start may end after this call has returned.
    initializationCallback = std::move(callback);
    RunStartStep([this] {
        InitializeLocalConfig();
        // Null when the configured name leads to no type of this interface; the start then goes on
        // without a remote configuration.
        const auto handler = remoteConfigHandler =
            ReflectionUtility::CreateInstanceAs<IRemoteConfigHandler>(ServicesFacade()->remoteConfigHandlerTypeName);
        if (handler && ServicesFacade()->waitForRemoteConfig) {
            handler->Initialize([self = Ref<CoreInitializer>(this)] {
                // The answer may come after the surrounding step has ended, so it needs a guarded
                // step of its own. `self` is empty if the initializer is gone by then.
                if (self) self->RunStartStep([&] { self->StartServices(); });
            });
            return;
        }
        if (handler) handler->Initialize({});
        StartServices();
        ReportConfigMismatch();
    });
}

void CoreInitializer::RunStartStep(const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        isInitializing = false;
        // The callback is dropped uncalled: whoever ran the step learns of the failure from the
        // exception.
        initializationCallback = {};
        throw;
    }
}

void CoreInitializer::StartServices() {
    // Comes before discovery, so that errors raised there already follow the configured
    // diagnostics.
    Exceptions::Initialize(config->GetPropertyTree(DiagnosticsConfig::ConfigKey).get());
    auto services = DiscoverServices(*config);
    if (!services) {
        FinishStart(false);
        return;
    }
    // Services left over from a failed start are released here and by the assignment below.
    facadeServices.clear();
    coreServiceInitializers = std::move(*services);
    // All instances are created and entered in the facade before the first one starts, so a
    // service can find another that starts later.
    for (const auto& service : coreServiceInitializers) {
        const TypeInfo& type = service->ServiceIdentifyingType();
        // Only an identifying type that carries the key attribute gets a facade entry; the other
        // services run without one.
        if (service->CreateServiceInstance() && type.attributes.Has<ServiceTypeKeyAttribute>()) {
            facadeServices[&type] = service->ServiceInstance();
        }
    }
    StartFrom(0);
}

void CoreInitializer::StartFrom(std::size_t position) {
    const auto finish = [this](bool succeeded) {
        Log::InfoFormat("'{0}' initialization finished with {1}.", "Core", succeeded ? "success" : "failure");
        FinishStart(succeeded);
    };
    // With three services, positions 0 to 2 start them and position 3 reports success. An empty
    // list succeeds at once.
    if (position >= coreServiceInitializers.size()) {
        finish(true);
        return;
    }
    // `finish` is captured by value, since this call may have returned when the service reports.
    coreServiceInitializers[position]->InitializeService([this, position, finish](bool succeeded) {
        const CoreServiceInitializer& service = *coreServiceInitializers[position];
        Log::InfoFormat("Initialize service of type '{0}'", service.ServiceType());
        if (succeeded || MayGoOnWithout(service)) {
            // Guarded again for a report that arrives outside the original step. Services that
            // report at once make these calls nest, one level for each service.
            RunStartStep([&] { StartFrom(position + 1); });
            return;
        }
        Log::ErrorFormat("Core initialization failed. Service that failed to initialize is '{0}'",
                         service.ServiceType());
        finish(false);
    });
}

bool CoreInitializer::MayGoOnWithout(const CoreServiceInitializer& service) {
    // The configured entry must equal the type's registered name, without a module.
    return !service.FailCoreInitializationOnServiceInitializationFail() ||
           std::ranges::count(ServicesFacade()->ignoredInitializationFailureTypes, service.ServiceType().name) > 0;
}

void CoreInitializer::FinishStart(bool succeeded) {
    isInitializing = false;
    isInitialized = succeeded;
    // The member is emptied before the call, so the callback may begin a new start and store its
    // own callback.
    if (const auto callback = std::exchange(initializationCallback, {})) callback(succeeded);
}

void CoreInitializer::ReportConfigMismatch() const {
    // The cast passes null through, so the file is not checked when there is no plugins service.
    auto* plugins = dynamic_cast<IPluginsService*>(FacadeService(TypeOf<IPluginsService>()));
    if (plugins && !ConfigTools::IsConfigFileUnchanged()) plugins->Tracking().LogEvent("core_config_hash_mismatch");
}

void CoreInitializer::Deinitialize(bool clearServiceInstances, std::function<void()> callback) {
    if (!isInitialized || isDeinitializing) {
        Log::Warning(!isInitialized ? "Cannot start deinitialization process until Core is initialized."
                                    : "Core is being deinitialized. Cannot start another deinitialization process "
                                      "until current one is finished.");
        // A refused stop still calls back, so a caller that waits for the end is not left hanging.
        if (callback) callback();
        return;
    }
    isDeinitializing = true;
    deinitializationCallback = std::move(callback);
    Log::InfoFormat("Deinitializing Core class of type '{0}'", "Nembril.Core");
    StopFirst(coreServiceInitializers.size(), clearServiceInstances);
}

void CoreInitializer::StopFirst(std::size_t count, bool clearServiceInstances) {
    if (count > 0) {
        CoreServiceInitializer& service = *coreServiceInitializers[count - 1];
        Log::InfoFormat("Deinitialize service of type '{0}'", service.ServiceType());
        // With three services, the indexes run 2, 1, 0; then the remote handler stops, and
        // `FinishStop` comes last.
        service.DeinitializeService([=, this] { StopFirst(count - 1, clearServiceInstances); });
    } else if (const auto handler = remoteConfigHandler) {
        handler->Deinitialize([self = Ref<CoreInitializer>(this), clearServiceInstances] {
            if (self) self->FinishStop(clearServiceInstances);
        });
    } else {
        FinishStop(clearServiceInstances);
    }
}

void CoreInitializer::FinishStop(bool clearServiceInstances) {
    // The list is emptied first, so that a destructor that asks for a service finds none instead of a dead one.
    ServiceInitializers stopped = std::exchange(coreServiceInitializers, {});
    // Otherwise the facade entries stay and keep their services alive until the next start clears
    // them.
    if (clearServiceInstances) std::exchange(facadeServices, {}).clear();
    while (!stopped.empty()) stopped.pop_back();

    // Has to come before the reset, which leaves `config` null.
    config->ClearWeakReferences();
    config.reset();
    servicesFacadeConfigNode.reset();
    remoteConfigHandler.reset();
    isInitialized = false;
    isDeinitializing = false;
    // By now all state is back to that before a start, so the callback may call `Initialize`.
    if (const auto callback = std::exchange(deinitializationCallback, {})) callback();
}

}  // namespace Nembril
