#pragma once

#include "framework/services/FacadeService.h"

namespace Nembril {

class IState : public Trackable {
public:
    virtual std::string Identifier() const = 0;
    std::string ToString() const { return Identifier(); }

    Event<IState&> Exited;
};

/// The previous active state and the current one; either may be null.
using StateSwitchAction = Event<IState*, IState*>;

/// What the framework needs of an application's state machine, where it has one.
class IStateService : public virtual ICoreService {
public:
    static void Describe(TypeBuilder<IStateService>& type) {
        DescribeFacadeService(type, "servicesFacade/servicesConfig/stateServiceType", "Nembril.States.StateService");
    }

    virtual bool IsStarted() const = 0;
    virtual bool IsShuttingDown() const = 0;
    virtual bool IsSwitchingState() const = 0;

    virtual void StartUp() = 0;
    /// Calls back when the machine has stopped. The service may be gone when the callback returns.
    virtual void ShutDown(std::function<void()> callback) = 0;
    virtual void ProcessBackRequest() = 0;
    virtual void EnterState(const std::string& identifier) = 0;
    virtual void ExitState(IState& state) = 0;

    Event<> StartSucceeded;
    /// Raised after each change.
    StateSwitchAction ActiveStateChanged;
};

}  // namespace Nembril
