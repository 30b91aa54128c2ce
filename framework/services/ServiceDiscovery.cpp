/*
 * Builds the ordered list of services to start, without creating any service object. Ordinary
 * service classes and the implementations chosen for facade interfaces become initializers, which
 * are then sorted by their declared dependencies. Requirements are checked over the whole set
 * after the sort, so a cycle throws before a missing service is reported.
 */
#include "framework/services/ServiceDiscovery.h"

#include "framework/log/Log.h"
#include "framework/reflection/ReflectionUtility.h"
#include "framework/utilities/ExtensionMethods.h"

namespace Nembril {
namespace {

// Keeps the order of the services, and lists a service once even if several of the types match it.
// Null types match nothing.
ServiceInitializers Matching(const ServiceInitializers& services, const std::vector<const TypeInfo*>& types) {
    ServiceInitializers matching;
    std::ranges::copy_if(services, std::back_inserter(matching), [&](const auto& service) {
        return std::ranges::any_of(types, [&](const TypeInfo* type) { return service->Matches(type); });
    });
    return matching;
}

ServiceInitializers DependenciesOf(const CoreServiceInitializer& service, const ServiceInitializers& services,
                                   const std::vector<const TypeInfo*>& facadeTypes) {
    const auto lists = {service.RequiredServices(), service.InitializeAfterServices()};
    // Only a service with neither list waits for the facade services. One empty list brings the
    // count down to 1, and the loop below then yields no dependencies.
    if (std::ranges::count(lists, nullptr) == 2) return Matching(services, facadeTypes);

    ServiceInitializers dependencies;
    for (const auto* list : lists) {
        if (!list) continue;
        std::vector<const TypeInfo*> types;
        // An unknown name resolves to null and adds no dependency. For a service to start after,
        // that is the end of it; for a required one, CheckRequirements reports it.
        for (const ServiceTypeName& name : *list) types.push_back(name.Resolve());
        std::ranges::copy(Matching(services, types), std::back_inserter(dependencies));
    }
    return dependencies;
}

bool CheckRequirements(const CoreServiceInitializer& service, const ServiceInitializers& services) {
    if (!service.RequiredServices()) return true;
    std::vector<std::string> missing;
    std::string redundant;
    for (const ServiceTypeName& required : *service.RequiredServices()) {
        // No match means missing, one is right, two or more are redundant. Both kinds are gathered
        // first, so one message covers all of the service's requirements.
        const auto matches = Matching(services, {required.Resolve()});
        if (matches.empty()) missing.push_back(Format("'{0}'", required.Name()));
        if (matches.size() < 2) continue;
        redundant += Format("\n'{0}': ", required.Name());
        for (const auto& match : matches) redundant += Format("'{0}', ", match->ServiceType());
    }
    if (missing.empty() && redundant.empty()) return true;

    std::string complaint =
        Format("Cannot Initialize Core. Services required by '{0}' are not set up correctly.", service.ServiceType());
    if (!missing.empty()) complaint += fmt::format("\nMissing required services: {}.", fmt::join(missing, ", "));
    if (!redundant.empty()) complaint += "\nRedundant implementations found of required service types:" + redundant;
    Log::Error(complaint +
               "\nCheck Service Facade Config Node, install missing services or remove redundant implementations of "
               "services.");
    return false;
}

}  // namespace

std::optional<ServiceInitializers> DiscoverServices(PropertyTree& config) {
    auto facadeTypes =
        ReflectionUtility::GetInheritingTypes<ICoreService>({.includeAbstract = true, .includeInterfaces = true});
    std::erase_if(facadeTypes, [](const TypeInfo* type) { return !type->attributes.Has<ServiceTypeKeyAttribute>(); });

    ServiceInitializers services;
    // Classes behind a facade interface are left out here, since the loop below adds the
    // configured ones; otherwise a configured class would be listed twice.
    for (const auto* type :
         ReflectionUtility::GetInheritingTypes<ICoreService>({.excludingDerivingFrom = facadeTypes})) {
        services.push_back(CoreServiceInitializer::ForType(*type));
    }
    for (const TypeInfo* type : facadeTypes) {
        if (auto service = CoreServiceInitializer::ForConfigurableType(*type, config)) services.push_back(service);
    }

    ServiceInitializers sorted;
    try {
        const auto dependencies = [&](const auto& service) { return DependenciesOf(*service, services, facadeTypes); };
        sorted = ExtensionMethods::TopologicalSort(services, dependencies, true);
    } catch (const CyclicDependencyError& cycle) {
        throw std::runtime_error(Format(
            "Core initialization failed. Cyclic dependency between services found. Details can be found in inner "
            "exception:\n'{0}'",
            cycle));
    }

    bool areRequirementsMet = true;
    // The compound assignment does not short-circuit, so every service is checked and logged even
    // after one has failed.
    for (const auto& service : services) areRequirementsMet &= CheckRequirements(*service, services);
    return areRequirementsMet ? std::optional(std::move(sorted)) : std::nullopt;
}

}  // namespace Nembril
