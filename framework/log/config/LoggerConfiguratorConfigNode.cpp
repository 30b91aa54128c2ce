#include "framework/log/config/LoggerConfiguratorConfigNode.h"

#include "engine/runtime/AppInfo.h"
#include "framework/reflection/ReflectionUtility.h"

namespace Nembril {

void BuildFilterSettings::Describe(TypeBuilder<BuildFilterSettings>& type) {
    type.Field("outputType", &BuildFilterSettings::outputType)
        .Field("typeFilter", &BuildFilterSettings::typeFilter)
        .Field("autogenerateCategories", &BuildFilterSettings::autogenerateCategories);
}

const TypeInfo* BuildFilterSettings::OutputProviderType() const {
    return ReflectionUtility::GetTypeIncludingFormerNames(outputType);
}

void CategoryGroup::Describe(TypeBuilder<CategoryGroup>& type) {
    type.Field("name", &CategoryGroup::name).Field("categories", &CategoryGroup::categories);
}

void LoggerConfiguratorConfigNode::Describe(TypeBuilder<LoggerConfiguratorConfigNode>& type) {
    using Self = LoggerConfiguratorConfigNode;
    type.Field("releaseBuildFilterSettings", &Self::releaseBuildFilterSettings)
        .Field("devBuildFilterSettings", &Self::devBuildFilterSettings)
        .Field("editorFilterSettings", &Self::editorFilterSettings)
        .Field("predefinedCategories", &Self::predefinedCategories)
        .Field("customCategories", &Self::customCategories)
        .Field("groupedCategories", &Self::groupedCategories);
}

const BuildFilterSettings& LoggerConfiguratorConfigNode::CurrentBuildFilterSettings() const {
    return AppInfo::Current().isDevelopmentBuild ? devBuildFilterSettings : releaseBuildFilterSettings;
}

std::vector<CategoryConfig> LoggerConfiguratorConfigNode::Categories() const {
    auto all = predefinedCategories.categories;
    std::ranges::copy(customCategories, std::back_inserter(all));
    for (const CategoryGroup& group : groupedCategories) std::ranges::copy(group.categories, std::back_inserter(all));
    return all;
}

bool LoggerConfiguratorConfigNode::Validate() {
    const TypeInfo& engineLog = TypeOf<EngineLogOutput>();
    for (auto* settings : {&releaseBuildFilterSettings, &devBuildFilterSettings, &editorFilterSettings}) {
        if ("Nembril." + settings->outputType == engineLog.name) settings->SetOutputProviderType(engineLog);
    }
    return false;
}

}  // namespace Nembril
