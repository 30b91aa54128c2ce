#pragma once

#include <atomic>
#include <mutex>
#include <source_location>

#include "framework/log/LoggerOutputs.h"

namespace Nembril {

class CallSiteCategories;

struct LogOptions {
    std::uint32_t priority = 0;
    /// The scene object that the message is about. Main thread only.
    const SceneObject* context = nullptr;
};

/// Sends each message to the outputs whose filters admit it. Any thread may write, also while outputs come and go.
class Logger {
public:
    static constexpr std::uint32_t DefaultPriority = 0;

    Logger();

    /// `build()` makes the text. It is called once for each output that accepts the message.
    template <class Builder>
    void Write(Severity severity, LogOptions options, const std::source_location& site, const Builder& build) const {
        if (Admits(admittedSeverities.load(std::memory_order_relaxed), severity)) {
            Dispatch(severity, options, site, std::cref(build));
        }
    }

    /// Asks the output of that configuration, or the default output when it is null: the first configuration that
    /// replaces the built-in one, else the built-in one. Until the first `AddConfig` there is no default, and
    /// everything passes.
    bool CanDisplayLog(const ILoggerOutputConfig* config, std::uint32_t priority, Severity severity,
                       const std::source_location& site) const;

    void AddConfig(std::shared_ptr<const ILoggerOutputConfig> config);
    void RemoveConfig(const ILoggerOutputConfig& config);

    /// While this is off, category rules block nothing.
    bool AutogenerateCategories() const { return autogenerateCategories; }
    void SetAutogenerateCategories(bool on) { autogenerateCategories = on; }

private:
    /// A copy of what a configuration said, since the original may be patched while a worker logs.
    struct OutputConfiguration {
        std::shared_ptr<const ILoggerOutputConfig> config;
        const TypeInfo* outputType;
        std::shared_ptr<ILoggerOutput> output;
        Severity typeFilter;
        bool disablesBuiltIn;
        std::vector<CategoryConfig> sortedCategories;
    };
    using Outputs = std::vector<OutputConfiguration>;

    OutputConfiguration Prepare(std::shared_ptr<const ILoggerOutputConfig> config, const Outputs& registered) const;
    void Dispatch(Severity severity, LogOptions options, const std::source_location& site,
                  const std::function<std::string()>& build) const;
    bool Passes(const OutputConfiguration& output, std::uint32_t priority, Severity severity,
                const std::source_location& site, std::optional<CallSiteCategories>& categories) const;
    std::shared_ptr<const Outputs> Snapshot() const;
    void Publish(Outputs outputs);

    std::recursive_mutex registrationMutex;
    mutable std::mutex snapshotMutex;
    std::shared_ptr<const Outputs> outputConfigurations;
    OutputConfiguration builtInOutputConfiguration;
    std::atomic<Severity> admittedSeverities = Severity::None;
    std::atomic<bool> autogenerateCategories = false;
    std::atomic<bool> hasDefaultOutputConfiguration = false;
};

}  // namespace Nembril
