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
    for (const auto& callback : std::exchange(callbacks, {})) {
        if (callback) callback(result);
    }
}

}  // namespace

void ActivityConfig::Describe(TypeBuilder<ActivityConfig>& type) {
    type.Field("activityStateKey", &ActivityConfig::activityStateKey);
}

void ActivityService::Describe(TypeBuilder<ActivityService>& type) {
    type.Base<IActivityService>()
        .Attribute(RequiredServicesAttribute{})
        .Attribute(InitializeAfterServicesAttribute::Of<ILoggerConfiguratorService, IStateService, IUIService>());
}

void ActivityService::OnInitialize(std::function<void(bool)> callback) {
    _config = Core::Config()->GetSection<ActivityConfig>();
    _listening = std::make_unique<Trackable>();
    if (IStateService* states = Core::States()) {
        states->ActiveStateChanged.Subscribe(
            *_listening, [this](IState* previous, IState* current) { StatesOnActiveStateChanged(previous, current); });
        states->StartSucceeded.Subscribe(*_listening, [this] { StatesOnStartSucceeded(); });
    }
    if (IPluginsService* plugins = Core::Plugins()) {
        plugins->System().DisableAllTouches.Subscribe(*_listening, [this] { Enter(); });
        plugins->System().EnableAllTouches.Subscribe(*_listening, [this] { Exit(); });
    }
    callback(true);
}

void ActivityService::OnDeinitialize(Action callback) {
    _listening.reset();
    _stateExited.reset();
    _entered = {};
    callback();
}

void ActivityService::Enter(Callback callback, bool withTransition) {
    Log::Info("Activity Enter");
    _enterWithTransition = withTransition;
    _entered.Raise();
    if (std::exchange(_isAwaitingStateTransitionDuringExit, false)) {
        CallExitCallback(false);
        if (callback) callback(true);
        return;
    }
    if (_entered.Value() > 1) {
        Log::InfoFormat("Activity was already entered. Raising entered state to '{0}'", _entered.Value());
        if (_isEntering) {
            _enterCallbacks.push_back(std::move(callback));
        } else if (callback) {
            callback(true);
        }
        return;
    }
    _isEntering = true;
    _enterCallbacks.push_back(std::move(callback));
    if (Core::States()) {
        EnterActivityState();
    } else {
        ShowAndFinishEntering([this] { HandleCanceledActivityWindowShow(); });
    }
}

void ActivityService::Exit(Callback callback, bool withTransition) {
    Log::Info("Activity Exit");
    _exitCallbacks.push_back(std::move(callback));
    _entered.Release();
    if (_entered.IsLocked()) {
        Log::InfoFormat("Activity entered state released. Current entered state is '{0}'", _entered.Value());
        return;
    }
    _lastExitStateWithTransition = withTransition;
    if (_isAwaitingStateMachineStartup || _isAwaitingStateTransition) {
        Log::Info(_isAwaitingStateMachineStartup ? "Exit Activity during state during state machine startup wait"
                                                 : "Exit Activity during state transition wait");
        _isAwaitingStateMachineStartup = _isAwaitingStateTransition = _wasActivityStateAborted = false;
        if (_isEntering) FinishEntering(false);
        CallExitCallback(true);
    } else if (!_activityState && Core::States() && Core::States()->IsSwitchingState()) {
        _isAwaitingStateTransitionDuringExit = true;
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
        _isAwaitingStateMachineStartup = true;
    } else if (!states.IsStarted()) {
        Log::Info("Activity awaiting for state machine startup.");
        _isAwaitingStateMachineStartup = true;
    } else if (states.IsSwitchingState()) {
        Log::Info("Activity awaiting for end of state transition.");
        _isAwaitingStateTransition = true;
    } else {
        EnterState();
    }
}

void ActivityService::EnterState() {
    if (!_config || _config->activityStateKey.empty()) {
        Log::Error("Activity State in activity config is not configured. Check ActivityConfig.");
        return;
    }
    Log::InfoFormat("Enter ActivityState '{0}'", _config->activityStateKey);
    Core::States()->EnterState(_config->activityStateKey);
}

void ActivityService::StatesOnStartSucceeded() {
    if (std::exchange(_isAwaitingStateMachineStartup, false)) EnterActivityState();
}

void ActivityService::StatesOnActiveStateChanged(IState* previous, IState* current) {
    if (Core::States()->IsSwitchingState() || Core::IsDeinitializing()) return;
    if (std::exchange(_isAwaitingStateTransition, false)) {
        if (std::exchange(_wasActivityStateAborted, false)) {
            Show(false);
            _isEntering = true;  // Or the state would not be recognised, and never be left again.
        }
        EnterState();
    } else if (current && _isEntering && current->Identifier() == _config->activityStateKey) {
        Log::InfoFormat("ActivityState became active over '{0}'", previous);
        OnActivityStateBecameActive(*current);
    }
}

void ActivityService::OnActivityStateBecameActive(IState& state) {
    if (_entered.IsUnlocked() && !_isAwaitingStateTransitionDuringExit) {
        Log::Warning(
            "Activity State became active without use of Core.Activity service. This is not recommended.Use "
            "'Core.Activity.Enter' instead of manipulating ActivityState yourself.");
        return;
    }
    if (!_activityState) {
        _activityState = state;
        _stateExited = state.Exited.Subscribe([this](IState&) { ActivityStateExited(); });
    }
    if (std::exchange(_isAwaitingStateTransitionDuringExit, false)) {
        _isAwaitingStateTransition = _isEntering = false;
        HideActivityAndExitState(_lastExitStateWithTransition);
        return;
    }
    ShowAndFinishEntering([this] {
        if (!_activityState) return;
        HandleCanceledActivityWindowShow();
        if (_activityState) Core::States()->ExitState(*_activityState);
        _activityState = nullptr;
    });
}

void ActivityService::ActivityStateExited() {
    _activityState = nullptr;
    if (_entered.IsUnlocked()) return;
    Log::Info("ActivityState exited. It will be resumed once next state is loaded.");
    _wasActivityStateAborted = _isAwaitingStateTransition = true;
    Hide(false);
}

void ActivityService::HandleCanceledActivityWindowShow() {
    if (_entered.IsUnlocked()) return;
    Log::Error("Something is interfering with ActivityWindow while Activity is using it. This should never happen!");
    FinishEntering(false);
}

void ActivityService::HideActivityAndExitState(bool withTransition) {
    const Ref<IState> state = std::exchange(_activityState, nullptr);
    const Action success = [this, state] {
        Log::InfoFormat("Hide Activity Window Success. Leaving ActivityState '{0}'", state);
        if (state) Core::States()->ExitState(*state);
        CallExitCallback(true);
    };
    const Action fail = [this, state] {
        Log::Info("Hide Activity Window Fail.");
        if (_entered.IsUnlocked() && state) {
            Log::Info("Leaving ActivityState on exit cancel");
            Core::States()->ExitState(*state);
        }
        CallExitCallback(false);
    };
    Hide(withTransition, WhileAlive(success), WhileAlive(fail));
}

void ActivityService::ShowAndFinishEntering(Action fail) {
    Show(_enterWithTransition, WhileAlive([this] { FinishEntering(true); }), WhileAlive(std::move(fail)));
}

void ActivityService::FinishEntering(bool result) {
    _isEntering = false;
    Log::InfoFormat("Activity finish entering with result '{0}'", result);
    CallAll(_enterCallbacks, result);
}

void ActivityService::CallExitCallback(bool result) {
    Log::InfoFormat("Activity call exit callback with result '{0}'", result);
    CallAll(_exitCallbacks, result);
}

Action ActivityService::WhileAlive(Action action) const {
    return [lifetime = GetLifetime(), action = std::move(action)] {
        if (lifetime.IsAlive()) action();
    };
}

}  // namespace Nembril
