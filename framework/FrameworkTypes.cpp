/*
 * Enters the framework's classes in the engine's type registry, grouped by area, in a single
 * function that `InstallFramework` calls before it subscribes to the runtime.
 */
#include "framework/Core.h"
#include "framework/Framework.h"
#include "framework/activity/ActivityService.h"
#include "framework/commands/Commands.h"
#include "framework/config/PluginsRemoteConfigHandler.h"
#include "framework/config/ServicesFacadeConfigNode.h"
#include "framework/host/ComponentWatcher.h"
#include "framework/host/HostObjectService.h"
#include "framework/input/InputService.h"
#include "framework/json/schema/Schema.h"
#include "framework/log/config/LoggerConfiguratorService.h"
#include "framework/modules/IAssetsService.h"
#include "framework/modules/IDataService.h"
#include "framework/modules/ILocalizationService.h"
#include "framework/modules/IPluginsService.h"
#include "framework/modules/IStateService.h"
#include "framework/modules/IUIService.h"
#include "framework/modules/ReservedServices.h"

namespace Nembril {

void RegisterFrameworkTypes() {
    // A template is no type until it is instantiated, so the string and the boolean property are
    // listed separately.
    Types::Register<Core, PropertyTree, ISmartProperty, SmartPropertyDefinition, SmartProperty<std::string>,
                    SmartProperty<bool>>();
    Types::Register<IExternalUpdateController, IExternalUpdateNotifier, ServicesFacadeConfigNode, DiagnosticsConfig,
                    PluginsRemoteHandlerConfig, PluginsRemoteConfigHandler>();
    Types::Register<ArraySchemaTypeDefinition, ComplexSchemaTypeDefinition, EnumSchemaTypeDefinition>();
    Types::Register<EngineLogOutput, ConsoleOutput, LoggerConfiguratorConfigNode, LoggerConfiguratorOutputLoader>();
    // Commands stand beside the components that carry their arguments: `LanguageParam` serves both
    // language commands, and the two property components serve `DataCommands`. `LogEvents` takes
    // plain strings and needs none.
    Types::Register<LogEvents, LocalizationCommands, LocaleCommands, DataCommands, LanguageParam,
                    SetStringPropertyParam, SetBoolPropertyParam>();

    // Services that do not depend on each other start in this order.
    Types::Register<IActivityService, IAdvertsService, IAssetsService, IAudioService, IDataService,
                    IDateTimeProviderService, IInputService, ILocalizationService, ILoggerConfiguratorService,
                    IHostObjectService, IPluginsService, IStateService, IStoreService, IUIService>();
    // Registering an interface does not guarantee that a service stands behind it;
    // `ActivityService`, for one, checks the UI, state and plugin services for null.
    Types::Register<ActivityService, ActivityConfig, InputService, InputConfig, LoggerConfiguratorService,
                    HostObjectService, HostComponent, ComponentWatcher>();
}

}  // namespace Nembril
