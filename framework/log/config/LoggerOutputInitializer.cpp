#include "framework/log/config/LoggerOutputInitializer.h"

#include "engine/core/EngineLog.h"
#include "framework/reflection/ReflectionUtility.h"

namespace Nembril {

void LoggerOutputInitializer::Load() {
    for (const TypeInfo* type : ReflectionUtility::GetInheritingTypes<ILoggerOutputConfigLoader>()) {
        EngineLog::Guard(type->name, [&] { _loaders.push_back(type->Create().As<ILoggerOutputConfigLoader>()); });
    }

    bool autogenerateCategories = _loaders.empty();
    for (const auto& loader : _loaders) {
        loader->LoggerOutputConfigChangedFrom.Subscribe(this, [this](ConfigPtr newConfig, ConfigPtr oldConfig) {
            Replace(newConfig, oldConfig);
            _logger.SetAutogenerateCategories(
                std::ranges::any_of(_loaders, &ILoggerOutputConfigLoader::AutogenerateCategories));
        });
        if (const ConfigPtr config = loader->Load()) {
            Replace(config, nullptr);
            autogenerateCategories |= loader->AutogenerateCategories();
        }
    }
    _logger.SetAutogenerateCategories(autogenerateCategories);
}

void LoggerOutputInitializer::Unload() {
    for (const ConfigPtr& config : std::exchange(_added, {})) _logger.RemoveConfig(*config);
    _loaders.clear();
}

void LoggerOutputInitializer::Replace(const ConfigPtr& newConfig, const ConfigPtr& oldConfig) {
    if (oldConfig) {
        _logger.RemoveConfig(*oldConfig);
        std::erase(_added, oldConfig);
    }
    if (newConfig) {
        _logger.AddConfig(newConfig);
        _added.push_back(newConfig);
    }
}

}  // namespace Nembril
