#pragma once

#include "framework/properties/PropertyTree.h"
#include "framework/services/FacadeService.h"

namespace Nembril {

/// Two versions of a container disagree. The handler chooses by calling one of the two actions.
using DataConflictDelegate = std::function<void(
    const std::string& dataContainerKey, const PropertyTree& currentContainer, const PropertyTree& alternativeContainer,
    std::function<void()> useCurrentContainer, std::function<void()> useAlternativeContainer)>;

/// What the framework needs of an application's saved data, where it has such a service.
class IDataService : public virtual ICoreService {
public:
    static void Describe(TypeBuilder<IDataService>& type) {
        DescribeFacadeService(type, "servicesFacade/servicesConfig/dataServiceType", "Nembril.Data.DataService");
    }

    /// What is set on the property is stored under the key. Throws `std::bad_cast` when that holds another type.
    template <class T>
    SmartProperty<T>& GetProperty(const std::string& key, T defaultValue, const std::string& containerKey) {
        return dynamic_cast<SmartProperty<T>&>(
            GetOrAddProperty(key, std::make_unique<SmartProperty<T>>(std::move(defaultValue)), containerKey));
    }
    template <class T>
    SmartProperty<T>& GetProperty(const std::string& key) {
        return GetProperty(key, T{}, DefaultLocalContainerKey());
    }

    virtual std::string DefaultLocalContainerKey() const = 0;
    virtual bool IsContainerInitialized(const std::string& containerKey) const = 0;
    virtual void Save(const std::string& containerKey,
                      std::function<void(const std::string& containerKey, bool saved)> callback) = 0;

    /// Raised with the container's key.
    Event<const std::string&> ContainerInitializationSucceeded;

private:
    /// The stored property, which is `initial` when the key is new.
    virtual ISmartProperty& GetOrAddProperty(const std::string& key, std::unique_ptr<ISmartProperty> initial,
                                             const std::string& containerKey) = 0;
};

}  // namespace Nembril
