#pragma once

#include "framework/activity/IActivityService.h"
#include "framework/config/ConfigNode.h"
#include "framework/services/CoreService.h"
#include "framework/threads/Semaphore.h"

namespace Nembril {

class IState;

struct ActivityConfig : ConfigNode {
    static constexpr std::string_view ConfigKey = "activityConfig";
    static constexpr std::string_view DefaultFileName = "Activity Config Node";
    static void Describe(TypeBuilder<ActivityConfig>& type);
    std::string_view Key() const override { return ConfigKey; }

    /// The state that the state machine enters for the activity.
    std::string activityStateKey = "activity";
};

/// Copes with a state machine that has not started, is in the middle of a switch, or drops the activity state by
/// itself. Without a state machine and a UI it only counts, and reports success.
class ActivityService : public AsyncCoreService, public IActivityService {
public:
    static void Describe(TypeBuilder<ActivityService>& type);

    bool IsEntered() const override { return entered.IsLocked(); }
    void Enter(Callback callback = {}, bool withTransition = true) override;
    void Exit(Callback callback = {}, bool withTransition = true) override;

private:
    using Action = std::function<void()>;

    void OnInitialize(std::function<void(bool)> callback) override;
    void OnDeinitialize(Action callback) override;

    void EnterActivityState();
    void EnterState();
    void StatesOnStartSucceeded();
    void StatesOnActiveStateChanged(IState* previous, IState* current);
    void OnActivityStateBecameActive(IState& state);
    void ActivityStateExited();
    void HandleCanceledActivityWindowShow();
    void HideActivityAndExitState(bool withTransition);
    void ShowAndFinishEntering(Action fail);
    void FinishEntering(bool result);
    void CallExitCallback(bool result);
    /// The action does nothing once this service is gone; a window may answer later than that.
    Action WhileAlive(Action action) const;

    std::shared_ptr<ActivityConfig> config;
    Subscription listening;
    Subscription stateExited;
    Ref<IState> activityState;
    Semaphore entered;
    std::vector<Callback> enterCallback;
    std::vector<Callback> exitCallback;
    bool enterWithTransition = true;
    bool lastExitStateWithTransition = true;
    bool isEntering = false;
    bool isAwaitingStateMachineStartup = false;
    bool isAwaitingStateTransition = false;
    bool isAwaitingStateTransitionDuringExit = false;
    bool wasActivityStateAborted = false;
};

}  // namespace Nembril
