#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// What the program is and where it keeps things. Set when the runtime starts and constant from then on.
struct AppInfo {
    static const AppInfo& Current();

    /// The content that was built with this program.
    static std::filesystem::path ShippedContentFolder();
    /// Packaged resources that the build generates, laid out like the content's "resources".
    static std::filesystem::path GeneratedResourceFolder();
    static std::string BuildVersion();

    std::string productName;
    std::string identifier;
    std::string version = BuildVersion();
    /// Preferences, the log, and whatever else outlasts the process.
    std::filesystem::path dataFolder;
    /// Empty for a runtime without content files.
    std::filesystem::path contentFolder;
    /// True when nobody is watching: in tools and tests.
    bool isBatchMode = false;
    bool isDevelopmentBuild = false;

    std::filesystem::path CacheFolder() const { return dataFolder / "cache"; }
};

}  // namespace Engine
