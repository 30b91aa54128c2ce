/*
 * Keeps the framework's state in one Facade, starts and stops the services through its
 * CoreInitializer and looks them up there. SetUp loads the configuration and may call Initialize,
 * which brings up the services and then the state machine. Deinitialize goes the other way: state
 * machine, scene, services. ShutDown goes straight to the services, and TearDown uses it before it
 * replaces the whole state.
 */
#include "framework/Core.h"

#include "engine/core/EngineLog.h"
#include "engine/scene/SceneObject.h"
#include "framework/activity/IActivityService.h"
#include "framework/commands/EventMethodAttribute.h"
#include "framework/host/IHostObjectService.h"
#include "framework/input/InputService.h"
#include "framework/log/config/LoggerConfiguratorService.h"
#include "framework/modules/IAssetsService.h"
#include "framework/modules/IDataService.h"
#include "framework/modules/ILocalizationService.h"
#include "framework/modules/IPluginsService.h"
#include "framework/modules/IStateService.h"
#include "framework/modules/IUIService.h"
#include "framework/modules/ReservedServices.h"
#include "framework/services/CoreInitializer.h"

namespace Nembril {
namespace {

// Everything that TearDown resets in one go. The events are not part of it, so their listeners
// stay registered across a restart.
struct Facade {
    std::unique_ptr<CoreInitializer> initializer = std::make_unique<CoreInitializer>();
    Ref<SceneObject> scene;
    bool isDeinitializing = false;
    bool isShuttingDown = false;
};

Facade& State() {
    // Never destroyed: services end in `TearDown`, while the engine that they use still runs.
    static auto* const facade = new Facade;
    return *facade;
}

CoreInitializer& Initializer() {
    return *State().initializer;
}

// Looks the service up by its interface type; the cast turns a missing service into null.
template <class Interface>
Interface* Property() {
    return dynamic_cast<Interface*>(Initializer().FacadeService(TypeOf<Interface>()));
}

// Both stops end here. The flags fall before Deinitialized is raised, so its listeners no longer
// see a stop in progress, and the caller's callback comes last.
void StopServices(bool clearServiceInstances, std::function<void()> callback) {
    Initializer().Deinitialize(clearServiceInstances, [callback = std::move(callback)] {
        State().isDeinitializing = false;
        State().isShuttingDown = false;
        Core::Deinitialized.Raise();
        if (callback) callback();
    });
}

}  // namespace

void Core::Describe(TypeBuilder<Core>& type) {
    type.Attribute(EventMethodAttribute("RequestBack", &RequestBack));
}

void Core::SetUp() {
    // Has to come first, since the next line reads the setting that decides on an automatic start.
    Initializer().InitializeLocalConfig();
    if (Initializer().ServicesFacade()->initializeCoreAutomatically) Initialize();
}

void Core::TearDown() {
    // A stop that is already under way is not begun a second time.
    if (IsInitialized() && !IsDeinitializing()) EngineLog::Guard("Core", [] { ShutDown(true); });
    // The fresh state is in place before the old one is destroyed at the end of this function, so
    // a destructor that calls back into Core meets the new state.
    const Facade abandoned = std::exchange(State(), {});
}

void Core::Initialize(std::function<void(bool)> callback) {
    if (IsInitialized() || IsInitializing()) return;
    WillInitialize.Raise();
    Initializer().Initialize([callback = std::move(callback)](bool succeeded) {
        // The state machine's StartUp is called before the success event and the callback. After a
        // failure it is left alone.
        if (succeeded && States()) States()->StartUp();
        (succeeded ? InitializationSucceeded : InitializationFailed).Raise();
        if (callback) callback(succeeded);
    });
}

void Core::Deinitialize(std::function<void()> callback) {
    // Raised while the services are still there and before the flag is set, so listeners can still
    // use them.
    WillDeinitialize.Raise();
    State().isDeinitializing = true;
    // Handed to the state machine as its callback, so the scene's objects and the services outlast
    // its shutdown. Without a state machine it runs at once.
    const auto clearSceneAndStop = [callback = std::move(callback)] {
        for (SceneObject* root : Scene().Children()) root->Destroy();
        StopServices(true, callback);
    };
    if (States()) {
        States()->ShutDown(clearSceneAndStop);
    } else {
        clearSceneAndStop();
    }
}

void Core::ShutDown(bool clearServiceInstances, std::function<void()> callback) {
    // Set before the event, so a listener to WillDeinitialize can tell this stop from
    // Deinitialize, where IsShuttingDown is false.
    State().isShuttingDown = true;
    WillDeinitialize.Raise();
    State().isDeinitializing = true;
    StopServices(clearServiceInstances, std::move(callback));
}

SceneObject& Core::Scene() {
    Ref<SceneObject>& scene = State().scene;
    // Also makes a new object when the earlier one has been destroyed.
    if (!scene) {
        scene = SceneObject::Create("Core");
        scene->SurviveSceneLoads();
    }
    return *scene;
}

void Core::RequestBack() {
    // A focused window that is no IBackRequestHandler is treated like no window, so the request
    // goes to the state machine if there is one, and the window is hidden only without one.
    if (auto* window = dynamic_cast<IBackRequestHandler*>(UI() ? UI()->GetCurrentFocusedWindow() : nullptr)) {
        window->ProcessBackRequest();
    } else if (States()) {
        States()->ProcessBackRequest();
    } else if (UI()) {
        UI()->HideCurrentFocusedWindow();
    }
}

// clang-format off
bool Core::IsInitialized() { return Initializer().IsInitialized(); }
bool Core::IsInitializing() { return Initializer().IsInitializing(); }
bool Core::IsDeinitializing() { return State().isDeinitializing; }
bool Core::IsShuttingDown() { return State().isShuttingDown; }
Ref<Config> Core::Config() { return Initializer().GetConfig(); }

IActivityService* Core::Activity() { return Property<IActivityService>(); }
IAdvertsService* Core::Adverts() { return Property<IAdvertsService>(); }
IAssetsService* Core::Assets() { return Property<IAssetsService>(); }
IAudioService* Core::Audio() { return Property<IAudioService>(); }
IDataService* Core::Data() { return Property<IDataService>(); }
IHostObjectService* Core::HostService() { return Property<IHostObjectService>(); }
IInputService* Core::Input() { return Property<IInputService>(); }
ILocalizationService* Core::Localization() { return Property<ILocalizationService>(); }
ILoggerConfiguratorService* Core::LoggerConfigurator() { return Property<ILoggerConfiguratorService>(); }
IPluginsService* Core::Plugins() { return Property<IPluginsService>(); }
IStateService* Core::States() { return Property<IStateService>(); }
IStoreService* Core::Store() { return Property<IStoreService>(); }
IUIService* Core::UI() { return Property<IUIService>(); }
IRemoteConfigHandler* Core::RemoteConfigHandler() { return Initializer().RemoteConfigHandler(); }

std::size_t Core::ServiceCount() { return Initializer().Services().size(); }
// The position must be below ServiceCount(), as in the loop of GetService; it is not checked here.
ICoreService* Core::ServiceAt(std::size_t position) { return Initializer().Services()[position]->ServiceInstance().get(); }
// clang-format on

}  // namespace Nembril
