#pragma once

#include "framework/config/Config.h"
#include "framework/services/ICoreService.h"

namespace Engine {
class SceneObject;
}

namespace Nembril {

class IActivityService;
class IAdvertsService;
class IAssetsService;
class IAudioService;
class IDataService;
class IHostObjectService;
class IInputService;
class ILocalizationService;
class ILoggerConfiguratorService;
class IPluginsService;
class IRemoteConfigHandler;
class IStateService;
class IStoreService;
class IUIService;

/// The way to the configuration and the services. It owns every service from the start to the stop, so keep one as a
/// `Ref` or ask for it each time. A stopped framework can be started again. Main thread only.
class Core {
public:
    Core() = delete;
    static void Describe(TypeBuilder<Core>& type);

    /// Loads the configuration, and starts the services when that asks for it.
    static void SetUp();
    /// Stops the services, if they run, and forgets them even when their start has not ended.
    static void TearDown();

    /// Does nothing, not even call back, during a start and after a successful one. A dependency cycle and an exception
    /// from a service's start leave this call.
    static void Initialize(std::function<void(bool succeeded)> callback = {});
    /// Shuts the state machine down, empties the framework's scene and stops the services.
    static void Deinitialize(std::function<void()> callback = {});
    /// Only stops the services. Without `clearServiceInstances` the properties below keep their stopped objects.
    static void ShutDown(bool clearServiceInstances, std::function<void()> callback = {});

    static bool IsInitialized();
    static bool IsInitializing();
    static bool IsDeinitializing();
    static bool IsShuttingDown();

    /// Empty before it is loaded and after a stop.
    static Ref<Nembril::Config> Config();

    /// The first service, in start order, that is a `T`, whether or not it has started; null when there is none.
    template <class T>
    static T* GetService() {
        for (std::size_t i = 0; i < ServiceCount(); ++i) {
            if (T* service = dynamic_cast<T*>(ServiceAt(i))) return service;
        }
        return nullptr;
    }
    template <class T>
    static T* GetModule() {
        return GetService<T>();
    }

    // Null while there is no such service.
    static IActivityService* Activity();
    static IAdvertsService* Adverts();
    static IAssetsService* Assets();
    static IAudioService* Audio();
    static IDataService* Data();
    static IHostObjectService* HostService();
    static IInputService* Input();
    static ILocalizationService* Localization();
    static ILocalizationService* Locale() { return Localization(); }
    static ILoggerConfiguratorService* LoggerConfigurator();
    static IPluginsService* Plugins();
    static IStateService* States();
    static IStoreService* Store();
    static IUIService* UI();
    static IRemoteConfigHandler* RemoteConfigHandler();

    /// The framework's own scene: a lasting object named "Core", made on first use, whose children are its roots.
    static SceneObject& Scene();

    /// Hands a "back" request to the focused window, else to the state machine, else hides that window.
    static void RequestBack();

    // A listener that may come late checks `IsInitialized` first.
    static inline Event<> WillInitialize;
    static inline Event<> InitializationSucceeded;
    static inline Event<> InitializationFailed;
    static inline Event<> WillDeinitialize;
    static inline Event<> Deinitialized;

private:
    static std::size_t ServiceCount();
    static ICoreService* ServiceAt(std::size_t position);
};

}  // namespace Nembril
