#include "framework/log/config/LoggerOutputInitializer.h"

#include "engine/core/EngineLog.h"
#include "framework/reflection/ReflectionUtility.h"

namespace Nembril {

void LoggerOutputInitializer::Load() {
    for (const TypeInfo* type : ReflectionUtility::GetInheritingTypes<ILoggerOutputConfigLoader>()) {
        EngineLog::Guard(type->name, [&] { loaders.push_back(type->Create().As<ILoggerOutputConfigLoader>()); });
    }

    bool autogenerateCategories = loaders.empty();
    for (const auto& loader : loaders) {
        loader->LoggerOutputConfigChangedFrom.Subscribe(this, [this](ConfigPtr newConfig, ConfigPtr oldConfig) {
            Replace(newConfig, oldConfig);
            logger.SetAutogenerateCategories(
                std::ranges::any_of(loaders, &ILoggerOutputConfigLoader::AutogenerateCategories));
        });
        if (const ConfigPtr config = loader->Load()) {
            Replace(config, nullptr);
            autogenerateCategories |= loader->AutogenerateCategories();
        }
    }
    logger.SetAutogenerateCategories(autogenerateCategories);
}

void LoggerOutputInitializer::Unload() {
    for (const ConfigPtr& config : std::exchange(added, {})) logger.RemoveConfig(*config);
    loaders.clear();
}

void LoggerOutputInitializer::Replace(const ConfigPtr& newConfig, const ConfigPtr& oldConfig) {
    if (oldConfig) {
        logger.RemoveConfig(*oldConfig);
        std::erase(added, oldConfig);
    }
    if (newConfig) {
        logger.AddConfig(newConfig);
        added.push_back(newConfig);
    }
}

}  // namespace Nembril
