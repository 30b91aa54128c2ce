#pragma once

#include "framework/services/ServiceAttributes.h"

namespace Nembril {

/// The start and stop protocol. A service that is not initialized right after `Initialize` has failed to start, unless
/// it is an `IAsyncCoreService`. Subscriptions, routines and tasks that a service owns end with it.
class ICoreServiceBase : public Trackable {
public:
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

/// Marks a class or an interface as a service; derive from it virtually. `Core` makes one object of every registered
/// concrete service class before it starts the first, so a constructor must use no other service.
class ICoreService : public ICoreServiceBase {
public:
    using RootType = ICoreService;
    static void Describe(TypeBuilder<ICoreService>& type) { type.Interface(); }
};

/// A service whose start and stop end later, with one of these events.
class IAsyncCoreService {
public:
    virtual ~IAsyncCoreService() = default;

    Event<> WillInitialize;
    Event<> InitializationSucceeded;
    Event<> InitializationFailed;
    Event<> WillDeinitialize;
    Event<> Deinitialized;
};

}  // namespace Nembril
