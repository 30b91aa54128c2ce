/*
 * Declares four service interfaces that add no methods of their own to `ICoreService`. What sets
 * them apart is `Describe`, where each hands `DescribeFacadeService` its own configuration path
 * under `servicesFacade/servicesConfig`. The store delegates at the end are plain callback
 * signatures that no interface here uses.
 */
#pragma once

#include "framework/services/FacadeService.h"

namespace Nembril {

// The framework calls none of these services. Their interfaces reserve their entries in the configuration.

class IAdvertsService : public virtual ICoreService {
public:
    static void Describe(TypeBuilder<IAdvertsService>& type) {
        // Both texts are beyond the compiler's checks, so renaming the configuration entry or the
        // class named here has to be repeated by hand.
        DescribeFacadeService(type, "servicesFacade/servicesConfig/advertsServiceType",
                              "Nembril.Advertisements.AdvertsService");
    }
};

class IAudioService : public virtual ICoreService {
public:
    static void Describe(TypeBuilder<IAudioService>& type) {
        DescribeFacadeService(type, "servicesFacade/servicesConfig/audioServiceType", "Nembril.Audio.AudioService");
    }
};

class IDateTimeProviderService : public virtual ICoreService {
public:
    static void Describe(TypeBuilder<IDateTimeProviderService>& type) {
        // The only one of the four that passes `StartFailure::IsTolerated`; the others leave that
        // argument at its default.
        DescribeFacadeService(type, "servicesFacade/servicesConfig/dateTimeServiceType", "", StartFailure::IsTolerated);
    }
};

class IStoreService : public virtual ICoreService {
public:
    static void Describe(TypeBuilder<IStoreService>& type) {
        DescribeFacadeService(type, "servicesFacade/servicesConfig/storeServiceType", "Nembril.Store.StoreService");
    }
};

using StoreItemEventDelegate = std::function<void(const std::string& itemID)>;
using StoreItemCurrencyEventDelegate = std::function<void(const std::string& itemID, const std::string& currencyID)>;
using StoreCurrencyEventDelegate = std::function<void(const std::string& currencyID, std::int64_t count)>;
using StoreCurrencyChangedFromEventDelegate =
    std::function<void(const std::string& currencyID, std::int64_t count, std::int64_t previousCount)>;

}  // namespace Nembril
