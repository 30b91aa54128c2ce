#pragma once

#include "framework/log/Severity.h"

namespace Engine {
class SceneObject;
}

namespace Nembril {

/// Where log messages end up. Any thread may call it.
class ILoggerOutput {
public:
    using RootType = ILoggerOutput;
    static void Describe(TypeBuilder<ILoggerOutput>& type) { type.Interface(); }

    virtual ~ILoggerOutput() = default;
    /// `context` is the scene object that the message is about, or null.
    virtual void Log(std::string_view message, std::uint32_t priority, Severity severity,
                     const SceneObject* context) = 0;
};

class EngineLogOutput final : public ILoggerOutput {
public:
    void Log(std::string_view message, std::uint32_t priority, Severity severity, const SceneObject* context) override;
};

/// Writes each message as a line to standard output.
class ConsoleOutput final : public ILoggerOutput {
public:
    void Log(std::string_view message, std::uint32_t priority, Severity severity, const SceneObject* context) override;
};

/// A filter rule for the messages of one namespace, class or method, named with dots.
struct CategoryConfig {
    static void Describe(TypeBuilder<CategoryConfig>& type);
    static Severity EvaluateSeverityFilter(bool logInfo, bool logWarning, bool logError);
    static Severity EvaluateSeverityFilter(const std::array<bool, 3>& switches);

    std::string category;
    Severity logTypeFilter = AnySeverity;
    std::uint32_t minimumPriority = 0;
    /// A hint for editing tools.
    bool readOnlyCategory = false;
};

/// What one output wants to be sent. The logger reads it once, when it is added.
class ILoggerOutputConfig {
public:
    static void Describe(TypeBuilder<ILoggerOutputConfig>& type) { type.Interface(); }

    virtual ~ILoggerOutputConfig() = default;
    virtual std::vector<CategoryConfig> Categories() const = 0;
    virtual Severity TypeFilter() const = 0;
    /// A class that implements `ILoggerOutput`.
    virtual const TypeInfo* OutputProviderType() const = 0;
    virtual bool DisableBuiltInOutput() const = 0;
};

/// Sends everything to the engine log.
class DefaultOutputConfig : public ILoggerOutputConfig {
public:
    std::vector<CategoryConfig> Categories() const override { return {}; }
    Severity TypeFilter() const override { return AnySeverity; }
    const TypeInfo* OutputProviderType() const override { return &TypeOf<EngineLogOutput>(); }
    bool DisableBuiltInOutput() const override { return false; }
};

}  // namespace Nembril
