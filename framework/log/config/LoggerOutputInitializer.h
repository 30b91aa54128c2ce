#pragma once

#include "framework/log/Logger.h"

namespace Nembril {

/// A source of log configuration. Every registered class that implements this is asked at start-up.
class ILoggerOutputConfigLoader {
public:
    using RootType = ILoggerOutputConfigLoader;
    using ConfigPtr = std::shared_ptr<const ILoggerOutputConfig>;
    static void Describe(TypeBuilder<ILoggerOutputConfigLoader>& type) { type.Interface(); }

    virtual ~ILoggerOutputConfigLoader() = default;
    virtual bool AutogenerateCategories() const = 0;
    /// Null when there is nothing to add.
    virtual ConfigPtr Load() = 0;

    /// The new configuration and the old one. Either may be null, and they may be the same object.
    Event<ConfigPtr, ConfigPtr> LoggerOutputConfigChangedFrom;
};

/// Gives a logger what the loaders load, and keeps it up to date with their changes. Main thread only.
class LoggerOutputInitializer : public Trackable {
public:
    explicit LoggerOutputInitializer(Logger& logger) : logger(logger) {}

    void Load();
    /// Takes back what has been added.
    void Unload();

private:
    using ConfigPtr = ILoggerOutputConfigLoader::ConfigPtr;

    void Replace(const ConfigPtr& newConfig, const ConfigPtr& oldConfig);

    Logger& logger;
    std::vector<std::shared_ptr<ILoggerOutputConfigLoader>> loaders;
    std::vector<ConfigPtr> added;
};

}  // namespace Nembril
