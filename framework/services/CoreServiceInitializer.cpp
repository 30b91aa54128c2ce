/*
 * Turns a service class, or an interface whose class the configuration names, into a unit that can
 * be started and stopped, and answers what it depends on. CreateServiceInstance has to come before
 * InitializeService, which reports failure when there is no object. A synchronous service is
 * judged as soon as Initialize returns, an asynchronous one by the event it raises; both paths end
 * in FinishStart, which records the result and passes it on.
 */
#include "framework/services/CoreServiceInitializer.h"

#include "framework/log/Log.h"
#include "framework/properties/PropertyTree.h"
#include "framework/reflection/ReflectionUtility.h"
#include "framework/utilities/Exceptions.h"

namespace Nembril {
namespace {

// Searches depth first and returns the first marked base, without testing the type itself. With
// bases A and Y, where only Y and A's own base X are marked, X wins because A's branch is finished
// before Y is looked at.
const TypeInfo* FindIdentifyingInterface(const TypeInfo& type) {
    for (const auto& base : type.bases) {
        if (base.type->attributes.Has<ServiceIdentifyingTypeAttribute>()) return base.type;
        if (const TypeInfo* inherited = FindIdentifyingInterface(*base.type)) return inherited;
    }
    return nullptr;
}

template <class Attribute>
const ServiceTypeNames* FindList(const TypeInfo& type, ServiceTypeNames Attribute::* list) {
    const auto* attribute = type.FindInheritedAttribute<Attribute>();
    return attribute ? &(attribute->*list) : nullptr;
}

/// The class that the configuration names for the interface, or else its default one; null when there is no such class.
const TypeInfo* ResolveServiceType(const TypeInfo& identifyingType, PropertyTree& config) {
    // The attribute is dereferenced untested, so the type must carry it; DiscoverServices filters
    // its facade types accordingly.
    const auto& [typeKey, defaultType] = *identifyingType.attributes.Find<ServiceTypeKeyAttribute>();
    const auto configured = config.GetProperty(typeKey, "");
    const bool isConfigured = configured && !configured->Value().empty();
    const TypeInfo* type =
        ReflectionUtility::GetTypeIncludingFormerNames(isConfigured ? configured->Value() : defaultType);
    // A configured name that does not resolve is not replaced by the default type: the result
    // stays null. A default that does not resolve gives null too, but without this error.
    if (!type && isConfigured) {
        Log::ErrorFormat(
            "The reflected type {0} was not found in Assembly. This might have happened because of namespace change. "
            "Please verify your 'Services Facade Config'",
            configured->Value());
    }
    return type;
}

}  // namespace

std::shared_ptr<CoreServiceInitializer> CoreServiceInitializer::ForType(const TypeInfo& serviceType) {
    const TypeInfo* interface = FindIdentifyingInterface(serviceType);
    return std::make_shared<CoreServiceInitializer>(serviceType, interface ? *interface : serviceType);
}

std::shared_ptr<CoreServiceInitializer> CoreServiceInitializer::ForConfigurableType(const TypeInfo& identifyingType,
                                                                                    PropertyTree& config) {
    const TypeInfo* type = ResolveServiceType(identifyingType, config);
    return type ? std::make_shared<CoreServiceInitializer>(*type, identifyingType) : nullptr;
}

// The second attribute is consulted only when the first is absent. An empty first list is still a
// non-null pointer, so it hides a filled second one.
const ServiceTypeNames* CoreServiceInitializer::RequiredServices() const {
    const auto* list = FindList(serviceType, &RequiredServicesAttribute::RequiredServicesTypeNames);
    return list ? list : FindList(serviceType, &RequiredModulesAttribute::RequiredModulesTypeNames);
}

const ServiceTypeNames* CoreServiceInitializer::InitializeAfterServices() const {
    const auto* list = FindList(serviceType, &InitializeAfterServicesAttribute::ServicesTypeNames);
    return list ? list : FindList(serviceType, &InitializeAfterModulesAttribute::ModulesTypeNames);
}

// An attribute on the identifying interface wins over one on the class. DescribeFacadeService puts
// one on its interfaces, so a class behind them cannot change the setting.
const ServiceInitializationConfigurationAttribute* CoreServiceInitializer::ServiceInitializationConfiguration() const {
    using Attribute = ServiceInitializationConfigurationAttribute;
    const auto* onInterface = serviceIdentifyingType.attributes.Find<Attribute>();
    return onInterface ? onInterface : serviceType.FindInheritedAttribute<Attribute>();
}

bool CoreServiceInitializer::FailCoreInitializationOnServiceInitializationFail() const {
    const auto* configuration = ServiceInitializationConfiguration();
    return configuration && configuration->FailCoreInitializationOnServiceInitializationFail;
}

// A null type, as from a name that did not resolve, matches nothing. An obsolete type matches in
// either direction, as a base of the identifying type or as a type derived from it.
bool CoreServiceInitializer::Matches(const TypeInfo* type) const {
    if (type == &serviceType || type == &serviceIdentifyingType) return true;
    return type && type->attributes.Has<ObsoleteAttribute>() &&
           (type->DerivesFrom(serviceIdentifyingType) || serviceIdentifyingType.DerivesFrom(*type));
}

std::string CoreServiceInitializer::ToString() const {
    const bool isConfigurable = serviceIdentifyingType.attributes.Has<ServiceTypeKeyAttribute>();
    return Format("{0} - {1}", serviceType.ShortName(),
                  isConfigurable ? "TypeConfigurableCoreServiceInitializer" : "TypeCoreServiceInitializer");
}

bool CoreServiceInitializer::CreateServiceInstance() {
    if (!serviceInstance) {
        serviceInstance = serviceType.Create().As<ICoreService>();
        // A cross cast, since the two interfaces are unrelated; null marks a synchronous service.
        asyncService = dynamic_cast<IAsyncCoreService*>(serviceInstance.get());
        if (asyncService) {
            // Subscribed before InitializeService can call Initialize, so a result raised inside
            // that call is still heard.
            asyncService->InitializationSucceeded.Subscribe(this, [this] { FinishStart(true); });
            asyncService->InitializationFailed.Subscribe(this, [this] { FinishStart(false); });
            asyncService->Deinitialized.Subscribe(this, [this] {
                isServiceInitialized = false;
                if (const auto callback = std::exchange(deinitializeCallback, {})) callback();
            });
        }
    }
    if (serviceType.DerivesFrom(serviceIdentifyingType)) return true;
    Exceptions::Throw(
        std::logic_error(Format("'{0}' is not an implementation of '{1}'. Invalid 'Services Facade Config'.",
                                serviceType, serviceIdentifyingType)));
    return false;
}

void CoreServiceInitializer::InitializeService(std::function<void(bool)> callback) {
    // A copy, since whoever hears of the result may stop the framework, which drops this object.
    const auto instance = serviceInstance;
    initializeCallback = std::move(callback);
    // A repeated start reports true without calling Initialize again; a start without an object
    // reports false.
    if (isServiceInitialized || !instance) {
        FinishStart(isServiceInitialized);
    } else if (asyncService) {
        Log::InfoFormat("Will initialize service asynchronously: {0}", serviceIdentifyingType.ShortName());
        instance->Initialize();
    } else {
        if (serviceType.ShortName() != "EditorLoggerConfiguratorService") {
            Log::InfoFormat("Will initialize service synchronously: {0}", serviceIdentifyingType.ShortName());
        }
        instance->Initialize();
        FinishStart(instance->IsInitialized());
    }
}

// The callback is moved out before it runs, so it fires once per start and may itself set a new
// one. No member is touched after it, as it may have dropped this object.
void CoreServiceInitializer::FinishStart(bool succeeded) {
    isServiceInitialized = succeeded;
    if (const auto callback = std::exchange(initializeCallback, {})) callback(succeeded);
}

// The synchronous branch calls the callback directly and needs it to be non-empty; the
// asynchronous one leaves it to the Deinitialized handler.
void CoreServiceInitializer::DeinitializeService(std::function<void()> callback) {
    const auto instance = serviceInstance;
    if (asyncService) {
        deinitializeCallback = std::move(callback);
        instance->Deinitialize();
        return;
    }
    if (instance) instance->Deinitialize();
    isServiceInitialized = false;
    callback();
}

}  // namespace Nembril
