#include "framework/log/config/LoggerConfiguratorService.h"

#include "framework/config/ConfigTools.h"
#include "framework/reflection/FormerlyKnownAsAttribute.h"
#include "framework/services/FacadeService.h"

namespace Nembril {
namespace {

constexpr const char* ServiceName = "Nembril.FilteredLoggerConfigurator.LoggerConfiguratorService";

}  // namespace

bool LoggerConfiguratorOutputLoader::AutogenerateCategories() const {
    const auto section = LoggerOutputConfig();
    return section && section->CurrentBuildFilterSettings().autogenerateCategories;
}

ILoggerOutputConfigLoader::ConfigPtr LoggerConfiguratorOutputLoader::Load() {
    const auto section = ConfigTools::LoadConfig()->GetSection<LoggerConfiguratorConfigNode>();
    section->Validate();
    loadedSection = section;
    sectionUpdates = section->UpdatedExternally.Subscribe(
        [this] { LoggerOutputConfigChangedFrom.Raise(LoggerOutputConfig(), LoggerOutputConfig()); });
    return section;
}

void ILoggerConfiguratorService::Describe(TypeBuilder<ILoggerConfiguratorService>& type) {
    DescribeFacadeService(type, "servicesFacade/servicesConfig/loggerConfiguratorServiceType", ServiceName);
}

void LoggerConfiguratorService::Describe(TypeBuilder<LoggerConfiguratorService>& type) {
    type.Name(ServiceName)
        .Attribute(FormerlyKnownAsAttribute{"FilteredLoggerConfigurator.LoggerConfiguratorService"})
        .Attribute(FormerlyKnownAsAttribute{"FilteredLoggerConfigurator.LoggerConfigurator"})
        .Base<ILoggerConfiguratorService>()
        .Attribute(RequiredServicesAttribute{});
}

}  // namespace Nembril
