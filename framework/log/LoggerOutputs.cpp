#include "framework/log/LoggerOutputs.h"

#include "engine/core/EngineLog.h"
#include "engine/scene/SceneObject.h"
#include "framework/text/Format.h"

namespace Nembril {

void Describe(TypeBuilder<Severity>& type) {
    type.Attribute(FlagsAttribute{})
        .Enumerator("None", Severity::None)
        .Enumerator("Info", Severity::Info)
        .Enumerator("Warning", Severity::Warning)
        .Enumerator("Error", Severity::Error)
        .Enumerator("All", Severity::All);
}

namespace {

std::optional<LogLevel> LevelOf(Severity severity) {
    switch (severity) {
        case Severity::Info: return LogLevel::Info;
        case Severity::Warning: return LogLevel::Warning;
        case Severity::Error: return LogLevel::Error;
        default: return std::nullopt;
    }
}

}  // namespace

void EngineLogOutput::Log(std::string_view message, std::uint32_t, Severity severity, const SceneObject* context) {
    const auto level = LevelOf(severity);
    if (!level) return;
    if (context) {
        EngineLog::Write(*level, fmt::format("{} ({})", message, context->Path()));
    } else {
        EngineLog::Write(*level, message);
    }
}

void ConsoleOutput::Log(std::string_view message, std::uint32_t, Severity severity, const SceneObject*) {
    if (LevelOf(severity)) fmt::print("{}\n", message);
}

void CategoryConfig::Describe(TypeBuilder<CategoryConfig>& type) {
    type.Field("category", &CategoryConfig::category)
        .Field("logTypeFilter", &CategoryConfig::logTypeFilter)
        .Field("minimumPriority", &CategoryConfig::minimumPriority)
        .Field("readOnlyCategory", &CategoryConfig::readOnlyCategory);
}

Severity CategoryConfig::EvaluateSeverityFilter(bool logInfo, bool logWarning, bool logError) {
    const auto bit = [](bool on, Severity severity) { return on ? severity : Severity::None; };
    return bit(logInfo, Severity::Info) | bit(logWarning, Severity::Warning) | bit(logError, Severity::Error);
}

Severity CategoryConfig::EvaluateSeverityFilter(const std::array<bool, 3>& switches) {
    return EvaluateSeverityFilter(switches[0], switches[1], switches[2]);
}

}  // namespace Nembril
