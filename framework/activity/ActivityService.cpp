/*
 * Counts entries: the first one brings up the activity state and then the window, and the last
 * exit hides the window and then leaves the state. If the state machine is not ready, a flag
 * records what is awaited, and the handlers of its events clear the flag and carry on. Callbacks
 * gather in two lists, which `FinishEntering` and `CallExitCallback` empty with one result. Touch
 * blocking by plugins goes through the same count as direct calls.
 */
#include "framework/activity/ActivityService.h"

#include "framework/Core.h"
#include "framework/log/config/LoggerConfiguratorService.h"
#include "framework/modules/IPluginsService.h"
#include "framework/modules/IStateService.h"
#include "framework/modules/IUIService.h"

namespace Nembril {
namespace {

using Action = std::function<void()>;

IActivityWindow* Window() {
    auto* ui = Core::GetService<IUIService>();
    return ui ? ui->GetWindow<IActivityWindow>() : nullptr;
}

// A missing window and one already visible both count as success, which is reported at once if
// anyone asked for it.
void Show(bool withTransition, const Action& success = {}, const Action& fail = {}) {
    if (auto* window = Window(); window && !window->IsVisible()) {
        Log::Info("Activity show ActivityWindow");
        withTransition ? window->Show(success, fail) : window->ShowWithoutTransition(success, fail);
    } else if (success) {
        Log::Info("Activity cannot show ActivityWindow. Reporting successful show anyways.");
        success();
    }
}

void Hide(bool withTransition, const Action& success = {}, const Action& fail = {}) {
    if (auto* window = Window()) {
        Log::Info("Activity hide ActivityWindow");
        withTransition ? window->Hide(success, fail) : window->HideWithoutTransition(success, fail);
    } else if (success) {
        Log::Info("Activity cannot hide ActivityWindow. Reporting successful hide anyways.");
        success();
    }
}

void CallAll(std::vector<IActivityService::Callback>& callbacks, bool result) {
    // The list is emptied before the first call, so a callback that enters or exits again adds to
    // a fresh list instead of changing the one being walked.
    for (const auto& callback : std::exchange(callbacks, {})) {
        if (callback) callback(result);
    }
}

}  // namespace

void ActivityConfig::Describe(TypeBuilder<ActivityConfig>& type) {
    type.Field("activityStateKey", &ActivityConfig::activityStateKey);
}

void ActivityService::Describe(TypeBuilder<ActivityService>& type) {
    // `OnInitialize` looks the state service up once to subscribe, so that service has to be there
    // first.
    type.Base<IActivityService>()
        .Attribute(RequiredServicesAttribute{})
        .Attribute(InitializeAfterServicesAttribute::Of<ILoggerConfiguratorService, IStateService, IUIService>());
}

void ActivityService::OnInitialize(std::function<void(bool)> callback) {
    config = Core::Config()->GetSection<ActivityConfig>();
    listening = std::make_unique<Trackable>();
    if (IStateService* states = Core::States()) {
        states->ActiveStateChanged.Subscribe(
            *listening, [this](IState* previous, IState* current) { StatesOnActiveStateChanged(previous, current); });
        states->StartSucceeded.Subscribe(*listening, [this] { StatesOnStartSucceeded(); });
    }
    if (IPluginsService* plugins = Core::Plugins()) {
        plugins->System().DisableAllTouches.Subscribe(*listening, [this] { Enter(); });
        plugins->System().EnableAllTouches.Subscribe(*listening, [this] { Exit(); });
    }
    callback(true);
}

void ActivityService::OnDeinitialize(Action callback) {
    listening.reset();
    stateExited.reset();
    entered = {};
    callback();
}

void ActivityService::Enter(Callback callback, bool withTransition) {
    Log::Info("Activity Enter");
    enterWithTransition = withTransition;
    entered.Raise();
    // An exit was waiting for the activity state to arrive. This entry cancels it: the exit's
    // callbacks get false, and the entry under way carries on, so the window may still be missing
    // when this callback gets true.
    if (std::exchange(isAwaitingStateTransitionDuringExit, false)) {
        CallExitCallback(false);
        if (callback) callback(true);
        return;
    }
    if (entered.Value() > 1) {
        Log::InfoFormat("Activity was already entered. Raising entered state to '{0}'", entered.Value());
        // While the first entry is still under way, later ones wait for its result; after that
        // they succeed at once.
        if (isEntering) {
            enterCallback.push_back(std::move(callback));
        } else if (callback) {
            callback(true);
        }
        return;
    }
    isEntering = true;
    enterCallback.push_back(std::move(callback));
    if (Core::States()) {
        EnterActivityState();
    } else {
        ShowAndFinishEntering([this] { HandleCanceledActivityWindowShow(); });
    }
}

void ActivityService::Exit(Callback callback, bool withTransition) {
    Log::Info("Activity Exit");
    // Queued before the count is checked, so inner exits wait too. Enter, Enter, Exit, Exit moves
    // the count 1, 2, 1, 0: the first exit returns below, and the second answers both callbacks.
    exitCallback.push_back(std::move(callback));
    entered.Release();
    if (entered.IsLocked()) {
        Log::InfoFormat("Activity entered state released. Current entered state is '{0}'", entered.Value());
        return;
    }
    lastExitStateWithTransition = withTransition;
    // The state is still to be entered, so there is nothing to hide or leave. Clearing the flag
    // keeps the later event from entering it; callers waiting for the entry get false, those
    // waiting for the exit get true.
    if (isAwaitingStateMachineStartup || isAwaitingStateTransition) {
        if (std::exchange(isAwaitingStateMachineStartup, false)) {
            Log::Info("Exit Activity during state during state machine startup wait");
        } else {
            Log::Info("Exit Activity during state transition wait");
            isAwaitingStateTransition = false;
        }
        if (isEntering) FinishEntering(false);
        CallExitCallback(true);
    } else if (!activityState && Core::States() && Core::States()->IsSwitchingState()) {
        // The switch in progress may be the one to the activity state, which cannot be left before
        // it arrives. `OnActivityStateBecameActive` then finishes the exit.
        isAwaitingStateTransitionDuringExit = true;
    } else {
        HideActivityAndExitState(withTransition);
    }
}

void ActivityService::EnterActivityState() {
    const IStateService& states = *Core::States();
    if (states.IsShuttingDown()) {
        Log::Warning(
            "Activity attempting to enter activity state while state machine is shutting down. This is a prohibited "
            "action.");
        isAwaitingStateMachineStartup = true;
    } else if (!states.IsStarted()) {
        Log::Info("Activity awaiting for state machine startup.");
        isAwaitingStateMachineStartup = true;
    } else if (states.IsSwitchingState()) {
        Log::Info("Activity awaiting for end of state transition.");
        isAwaitingStateTransition = true;
    } else {
        EnterState();
    }
}

void ActivityService::EnterState() {
    if (!config || config->activityStateKey.empty()) {
        Log::Error("Activity State in activity config is not configured. Check ActivityConfig.");
        return;
    }
    Log::InfoFormat("Enter ActivityState '{0}'", config->activityStateKey);
    Core::States()->EnterState(config->activityStateKey);
}

void ActivityService::StatesOnStartSucceeded() {
    // Runs all the checks again, since the started machine may already be switching states; the
    // flag for a transition then takes over.
    if (std::exchange(isAwaitingStateMachineStartup, false)) EnterActivityState();
}

void ActivityService::StatesOnActiveStateChanged(IState* previous, IState* current) {
    // Only a settled change counts; while a switch is still running, the flags stay set for a
    // later event.
    if (Core::States()->IsSwitchingState() || Core::IsDeinitializing()) return;
    if (std::exchange(isAwaitingStateTransition, false)) {
        // The state was dropped while the activity was open. The window comes back at once; when
        // the state is active again, `Show` finds the window visible and reports success, which
        // ends the entry.
        if (std::exchange(wasActivityStateAborted, false)) {
            Show(false);
            isEntering = true;  // Or the state would not be recognised, and never be left again.
        }
        EnterState();
    } else if (current && isEntering && current->Identifier() == config->activityStateKey) {
        Log::InfoFormat("ActivityState became active over '{0}'", previous);
        OnActivityStateBecameActive(*current);
    }
}

void ActivityService::OnActivityStateBecameActive(IState& state) {
    // With a count of zero, the state is expected only if an exit is waiting for it.
    if (entered.IsUnlocked() && !isAwaitingStateTransitionDuringExit) {
        Log::Warning(
            "Activity State became active without use of Core.Activity service. This is not recommended.Use "
            "'Core.Activity.Enter' instead of manipulating ActivityState yourself.");
        return;
    }
    if (!activityState) {
        activityState = state;
        stateExited = state.Exited.Subscribe([this](IState&) { ActivityStateExited(); });
    }
    if (std::exchange(isAwaitingStateTransitionDuringExit, false)) {
        isAwaitingStateTransition = isEntering = false;
        HideActivityAndExitState(lastExitStateWithTransition);
        return;
    }
    ShowAndFinishEntering([this] {
        if (!activityState) return;
        HandleCanceledActivityWindowShow();
        // Checked again because a callback told of the failure may have called `Exit`, which takes
        // the state out of the member.
        if (activityState) Core::States()->ExitState(*activityState);
        activityState = nullptr;
    });
}

void ActivityService::ActivityStateExited() {
    activityState = nullptr;
    // A count of zero means that the activity is over and the state may go. Otherwise something
    // else ended it, and the two flags make the next settled change enter it again.
    if (entered.IsUnlocked()) return;
    Log::Info("ActivityState exited. It will be resumed once next state is loaded.");
    wasActivityStateAborted = isAwaitingStateTransition = true;
    Hide(false);
}

void ActivityService::HandleCanceledActivityWindowShow() {
    if (entered.IsUnlocked()) return;
    Log::Error("Something is interfering with ActivityWindow while Activity is using it. This should never happen!");
    FinishEntering(false);
}

void ActivityService::HideActivityAndExitState(bool withTransition) {
    // Taken out of the member before hiding starts; the actions below hold the state themselves,
    // so a later entry cannot swap it under them.
    const Ref<IState> state = std::exchange(activityState, nullptr);
    const Action success = [this, state] {
        Log::InfoFormat("Hide Activity Window Success. Leaving ActivityState '{0}'", state);
        if (state) Core::States()->ExitState(*state);
        CallExitCallback(true);
    };
    const Action fail = [this, state] {
        Log::Info("Hide Activity Window Fail.");
        // If the count has risen again meanwhile, the activity is in use and keeps its state.
        if (entered.IsUnlocked() && state) {
            Log::Info("Leaving ActivityState on exit cancel");
            Core::States()->ExitState(*state);
        }
        CallExitCallback(false);
    };
    Hide(withTransition, WhileAlive(success), WhileAlive(fail));
}

void ActivityService::ShowAndFinishEntering(Action fail) {
    Show(enterWithTransition, WhileAlive([this] { FinishEntering(true); }), WhileAlive(std::move(fail)));
}

void ActivityService::FinishEntering(bool result) {
    // Cleared first, so that an `Enter` made from one of the callbacks is answered at once and not
    // queued for a result already given.
    isEntering = false;
    Log::InfoFormat("Activity finish entering with result '{0}'", result);
    CallAll(enterCallback, result);
}

void ActivityService::CallExitCallback(bool result) {
    Log::InfoFormat("Activity call exit callback with result '{0}'", result);
    CallAll(exitCallback, result);
}

Action ActivityService::WhileAlive(Action action) const {
    return [lifetime = GetLifetime(), action = std::move(action)] {
        if (lifetime.IsAlive()) action();
    };
}

}  // namespace Nembril
