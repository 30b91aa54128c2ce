#pragma once

#include "framework/config/Config.h"
#include "framework/files/FileUtility.h"

/// Loads the packaged configuration and applies patches to it. A permanent patch is saved with a counter-patch that
/// undoes it, and is applied again at every later load of the same configuration. Main thread only.
namespace Nembril::ConfigTools {

inline constexpr std::string_view RelativeConfigPath = "Core/config.json";
inline constexpr TargetDirectory ConfigTargetDirectory = TargetDirectory::PersistentDataPath;
inline constexpr std::string_view LastPatchFilename = "lastPatch.json";
inline constexpr std::string_view LastCounterPatchFilename = "lastCounterPatch.json";
inline constexpr std::string_view PatchedConfigHashKey = "Core_PatchedConfigHash";
inline constexpr std::string_view LastPatchIdKey = "Core_LastPatchId";

/// The configuration that all callers share, loaded on first use.
std::shared_ptr<Config> LoadConfig(bool forceReload = false);
void ResetConfigCache();
/// A new load of the packaged text, which is not kept.
std::shared_ptr<Config> LoadConfigFromFile();
/// Empty without a text. A damaged text throws; a damaged saved patch is logged and dropped.
std::shared_ptr<Config> LoadConfigFromText(const std::optional<std::string>& text);
std::optional<std::string> LoadConfigText(bool checkStreamingAssets = false);

/// The digest of the packaged configuration as the build saw it.
std::string GetConfigHash();
std::string GetChecksum(std::string_view data);
bool ValidateHash(std::string_view text);
/// Whether the packaged text matched the build's digest when it was last loaded.
bool IsConfigFileUnchanged();
/// The former name.
inline bool IsHashValid() {
    return IsConfigFileUnchanged();
}

/// Changes the running configuration. What only the saved patch had changed returns to its packaged value.
void ApplyPatch(std::string_view patchText, bool permanent);

/// For each key of `source`, what `firstCheck` holds, else what `secondCheck` holds, else null.
PropertyTreePtr ThreeWayMerge(const PropertyTree& source, const PropertyTree* firstCheck,
                              const PropertyTree* secondCheck);

}  // namespace Nembril::ConfigTools
