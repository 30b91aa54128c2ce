#pragma once

#include "framework/modules/ILocalizationService.h"
#include "framework/modules/IPluginsService.h"
#include "framework/modules/IStateService.h"
#include "framework/modules/IUIService.h"
#include "framework/services/CoreService.h"
#include "framework/text/Format.h"

namespace Nembril {

/// Base of a stand-in for one of the optional modules. Once registered, it is its interface's default class.
template <class Self, class Interface>
class FakeModule : public CoreService, public Interface {
public:
    static void Describe(TypeBuilder<Self>& type) {
        type.Name(TypeOf<Interface>().attributes.template Find<ServiceTypeKeyAttribute>()->DefaultType)
            .template Base<Interface>()
            .Attribute(RequiredServicesAttribute{});
    }

private:
    void OnInitialize() override {}
    void OnDeinitialize() override {}
};

struct FakeState : IState {
    explicit FakeState(std::string name) : name(std::move(name)) {}
    std::string Identifier() const override { return name; }

    std::string name;
};

/// A switch lasts until the test finishes it.
struct FakeStates : FakeModule<FakeStates, IStateService> {
    bool IsStarted() const override { return isStarted; }
    bool IsShuttingDown() const override { return false; }
    bool IsSwitchingState() const override { return next != nullptr; }
    void StartUp() override {
        isStarted = true;
        StartSucceeded.Raise();
    }
    void ShutDown(std::function<void()> callback) override { callback(); }
    void ProcessBackRequest() override { ++backRequests; }
    void EnterState(const std::string& identifier) override { next = identifier == activity.name ? &activity : &menu; }
    void ExitState(IState& state) override {
        state.Exited.Raise(state);
        next = &menu;
    }
    void FinishSwitch() {
        IState* previous = std::exchange(active, std::exchange(next, nullptr));
        ActiveStateChanged.Raise(previous, active);
    }

    FakeState menu{"menu"};
    FakeState activity{"activity"};
    IState* active = &menu;
    IState* next = nullptr;
    bool isStarted = false;
    int backRequests = 0;
};

/// Shows and hides at once, unless it refuses to.
struct FakeWindow : IActivityWindow {
    bool IsVisible() const override { return isVisible; }
    bool IsHidden() const override { return !isVisible; }
    bool IsShowing() const override { return false; }
    bool IsHiding() const override { return false; }
    bool IsRegisteredInShowQueue() const override { return isQueued; }
    bool IsRegisteredInHideQueue() const override { return isQueued; }
    void Show(Action success, Action fail) override { Turn(true, success, fail); }
    void ShowWithoutTransition(Action success, Action fail) override { Turn(true, success, fail); }
    void Hide(Action success, Action fail) override { Turn(false, success, fail); }
    void HideWithoutTransition(Action success, Action fail) override { Turn(false, success, fail); }

    void Turn(bool visible, const Action& success, const Action& fail) {
        if (!refuses) isVisible = visible;
        if (const Action& answer = refuses ? fail : success) answer();
    }

    bool isVisible = false;
    bool isQueued = false;
    bool refuses = false;
};

struct FakeUI : FakeModule<FakeUI, IUIService> {
    IWindow* GetWindowOfType(const TypeInfo&) override { return &window; }
    IWindow* GetWindow(std::string_view) override { return &window; }
    IWindow* GetCurrentFocusedWindow() override { return &window; }
    void HideCurrentFocusedWindow() override { window.isVisible = false; }

    FakeWindow window;
};

struct FakePlugins : FakeModule<FakePlugins, IPluginsService>, IPluginsConfig, IPluginsTracking {
    bool ArePluginsInitialized() const override { return false; }
    PluginsSystem& System() override { return system; }
    IPluginsConfig& Config() override { return *this; }
    IPluginsTracking& Tracking() override { return *this; }
    std::string GetParameter(const std::string& key, const std::string& defaultValue) const override {
        return parameters.contains(key) ? parameters.at(key) : defaultValue;
    }
    void LogEvent(const std::string& eventName) override { events.push_back(eventName); }

    PluginsSystem system;
    std::map<std::string, std::string> parameters;
    std::vector<std::string> events;
};

/// Translates a key by putting the language in front of it.
struct FakeLocalization : FakeModule<FakeLocalization, ILocalizationService> {
    std::optional<std::string> TryGetString(std::string_view key) const override { return GetString(key); }
    std::string GetString(std::string_view key) const override { return Format("{0}:{1}", language, key); }
    std::string GetStringFormat(std::string_view key, const std::vector<std::string>& values) const override {
        return FormatList(GetString(key), values);
    }
    void SetActiveLanguage(std::string_view chosen) override { language = chosen; }

    std::string language = "en";
};

}  // namespace Nembril
