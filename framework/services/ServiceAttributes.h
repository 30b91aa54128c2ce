#pragma once

#include "framework/Nembril.h"

namespace Nembril {

/// A service's class or interface, given by name when its header is out of reach.
class ServiceTypeName {
public:
    ServiceTypeName(const char* name) : name(name) {}
    explicit ServiceTypeName(TypeGetter type) : type(type) {}

    std::string Name() const { return type ? type().name : name; }
    /// Null for a name that no registered type has.
    const TypeInfo* Resolve() const;

private:
    std::string name;
    TypeGetter type = nullptr;
};

using ServiceTypeNames = std::vector<ServiceTypeName>;

/// Base of the attributes that list services: `Attribute::Of<IOne, IOther>()` or `Attribute{"Nembril.IOne"}`.
template <class Attribute>
struct ServiceList {
    template <class... Services>
    static Attribute Of() {
        return {ServiceTypeName(&TypeOf<Services>)...};
    }
};

/// On a service class: what it cannot start without. Each must be implemented exactly once. An empty list depends on
/// nothing, whereas a class with neither this attribute nor the next starts after every facade service.
struct RequiredServicesAttribute : ServiceList<RequiredServicesAttribute> {
    RequiredServicesAttribute(std::initializer_list<ServiceTypeName> services = {})
        : RequiredServicesTypeNames(services) {}

    ServiceTypeNames RequiredServicesTypeNames;
};

/// On a service class: what starts before it when it is present.
struct InitializeAfterServicesAttribute : ServiceList<InitializeAfterServicesAttribute> {
    InitializeAfterServicesAttribute(std::initializer_list<ServiceTypeName> services = {})
        : ServicesTypeNames(services) {}

    ServiceTypeNames ServicesTypeNames;
};

/// The former form of `RequiredServicesAttribute`, which counts only where that is absent.
struct RequiredModulesAttribute : ServiceList<RequiredModulesAttribute> {
    RequiredModulesAttribute(std::initializer_list<ServiceTypeName> services = {})
        : RequiredModulesTypeNames(services) {}

    ServiceTypeNames RequiredModulesTypeNames;
};

/// The former form of `InitializeAfterServicesAttribute`, which counts only where that is absent.
struct InitializeAfterModulesAttribute : ServiceList<InitializeAfterModulesAttribute> {
    InitializeAfterModulesAttribute(std::initializer_list<ServiceTypeName> services = {})
        : ModulesTypeNames(services) {}

    ServiceTypeNames ModulesTypeNames;
};

/// On a registered interface: the configuration names its implementation under the path `TypeKey`, or else
/// `DefaultType` does. A class that implements such an interface runs only when it is named.
struct ServiceTypeKeyAttribute {
    std::string TypeKey;
    std::string DefaultType;
};

/// On an interface: other services name it to depend on the class that implements it.
struct ServiceIdentifyingTypeAttribute {};

/// On the identifying interface, or else on the class.
struct ServiceInitializationConfigurationAttribute {
    bool FailCoreInitializationOnServiceInitializationFail = false;
};

/// On a superseded interface: a dependency on it is met by the interfaces that it is related to.
struct ObsoleteAttribute {};

}  // namespace Nembril
