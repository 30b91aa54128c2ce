#pragma once

#include "framework/log/config/LoggerConfiguratorConfigNode.h"
#include "framework/log/config/LoggerOutputInitializer.h"
#include "framework/services/CoreService.h"

namespace Nembril {

/// Loads the "logger" section, and reports it as changed when a patch has changed it.
class LoggerConfiguratorOutputLoader final : public ILoggerOutputConfigLoader {
public:
    /// The section that was loaded last, while the logger has it.
    static std::shared_ptr<LoggerConfiguratorConfigNode> LoggerOutputConfig() { return loadedSection.lock(); }

    bool AutogenerateCategories() const override;
    ConfigPtr Load() override;

private:
    static inline std::weak_ptr<LoggerConfiguratorConfigNode> loadedSection;
    Subscription sectionUpdates;
};

class ILoggerConfiguratorService : public virtual ICoreService {
public:
    static void Describe(TypeBuilder<ILoggerConfiguratorService>& type);

    virtual std::shared_ptr<LoggerConfiguratorConfigNode> LoggerOutputConfig() const = 0;
};

/// Offers the log's section as a service. The log itself is configured before any service exists.
class LoggerConfiguratorService final : public AsyncCoreService, public ILoggerConfiguratorService {
public:
    static void Describe(TypeBuilder<LoggerConfiguratorService>& type);

    std::shared_ptr<LoggerConfiguratorConfigNode> LoggerOutputConfig() const override {
        return LoggerConfiguratorOutputLoader::LoggerOutputConfig();
    }

private:
    void OnInitialize(std::function<void(bool)> callback) override { callback(true); }
    void OnDeinitialize(std::function<void()> callback) override { callback(); }
};

}  // namespace Nembril
