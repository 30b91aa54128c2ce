#pragma once

#include "framework/config/ConfigNode.h"
#include "framework/log/LoggerOutputs.h"

namespace Nembril {

/// Where one kind of build writes its log, and which severities.
struct BuildFilterSettings {
    static void Describe(TypeBuilder<BuildFilterSettings>& type);

    /// Null for an empty or unknown name.
    const TypeInfo* OutputProviderType() const;
    void SetOutputProviderType(const TypeInfo& type) { outputType = type.name; }

    std::string outputType = TypeOf<EngineLogOutput>().name;
    Severity typeFilter = AnySeverity;
    bool autogenerateCategories = false;
};

struct CategoryGroup {
    static void Describe(TypeBuilder<CategoryGroup>& type);

    std::string name = "New Group";
    std::vector<CategoryConfig> categories;
    // Locks for editing tools, which are not stored.
    bool disableNameChanges = false;
    bool disableCategoriesChanges = false;
};

/// The section that configures the log. Its output replaces the built-in one.
struct LoggerConfiguratorConfigNode : ConfigNode, ILoggerOutputConfig {
    static constexpr std::string_view ConfigKey = "logger";
    static constexpr std::string_view DefaultNodeFileName = "Logger Config Node";
    static void Describe(TypeBuilder<LoggerConfiguratorConfigNode>& type);
    std::string_view Key() const override { return ConfigKey; }

    const BuildFilterSettings& CurrentBuildFilterSettings() const;

    /// The predefined rules, the custom ones, and then those of each group.
    std::vector<CategoryConfig> Categories() const override;
    Severity TypeFilter() const override { return CurrentBuildFilterSettings().typeFilter; }
    const TypeInfo* OutputProviderType() const override { return CurrentBuildFilterSettings().OutputProviderType(); }
    bool DisableBuiltInOutput() const override { return true; }
    /// Completes the older, short name of the engine log's output.
    bool Validate() override;

    BuildFilterSettings releaseBuildFilterSettings{.typeFilter = Severity::Warning | Severity::Error};
    BuildFilterSettings devBuildFilterSettings;
    BuildFilterSettings editorFilterSettings;
    CategoryGroup predefinedCategories{.name = "Predefined Categories", .disableNameChanges = true};
    std::vector<CategoryConfig> customCategories;
    std::vector<CategoryGroup> groupedCategories;
};

}  // namespace Nembril
