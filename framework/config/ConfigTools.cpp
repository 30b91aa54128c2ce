#include "framework/config/ConfigTools.h"

#include "engine/content/Content.h"
#include "engine/core/Preferences.h"
#include "framework/config/ConfigHash.h"
#include "framework/json/Json.h"
#include "framework/utilities/CryptographyUtility.h"

namespace Nembril::ConfigTools {
namespace {

constexpr std::string_view Corrupted = "Corrupted config file. Check config.json.";

std::shared_ptr<Config> lastLoadedConfig;
bool isConfigFileUnchanged = false;
/// Undoes a permanent patch that is in force but could not be saved. Without it the next patch would take this one's
/// values for those to restore, and the packaged ones would be lost for good.
std::optional<std::string> unsavedCounterPatch;

bool HasSavedPatch() {
    return FileUtility::FileExists(LastPatchFilename, ConfigTargetDirectory);
}

bool IsSavedPatchForThisBuild() {
    return Preferences::GetString(PatchedConfigHashKey) == GetConfigHash();
}

void DropSavedPatch() {
    Preferences::SetString(PatchedConfigHashKey, "");
    Preferences::SetString(LastPatchIdKey, "");
    try {
        FileUtility::DeleteFile(LastPatchFilename, ConfigTargetDirectory);
        FileUtility::DeleteFile(LastCounterPatchFilename, ConfigTargetDirectory);
    } catch (const std::filesystem::filesystem_error& failure) {
        Log::Error(failure);
    }
}

/// Null when there is none that can be used. A damaged patch file is dropped with an error line instead of failing the
/// load: the packaged configuration is still sound, and the file would stop every later start as well.
PropertyTreePtr ReadSavedPatch() {
    if (!HasSavedPatch()) return nullptr;
    try {
        if (IsSavedPatchForThisBuild()) {
            const auto text = FileUtility::ReadTextFile(LastPatchFilename, ConfigTargetDirectory);
            return Json::GetPropertyTreeFromJson(text.value_or(""));
        }
    } catch (const std::exception&) {
        Log::Error(Corrupted);
    }
    DropSavedPatch();
    return nullptr;
}

PropertyTreePtr ReadCounterPatch() {
    try {
        const auto text = unsavedCounterPatch
                              ? unsavedCounterPatch
                              : FileUtility::ReadTextFile(LastCounterPatchFilename, ConfigTargetDirectory);
        return text && !text->empty() ? Json::GetPropertyTreeFromJson(*text) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

/// The patch file is what puts a patch in force, so the old one goes first and the new one comes last: wherever this
/// stops, no patch is left with another's counter-patch or identity.
bool Save(std::string_view patch, std::string_view counterPatch) {
    try {
        FileUtility::DeleteFile(LastPatchFilename, ConfigTargetDirectory);
        if (!FileUtility::WriteTextFile(LastCounterPatchFilename, counterPatch, ConfigTargetDirectory)) return false;
        Preferences::SetString(LastPatchIdKey, GetChecksum(patch));
        Preferences::SetString(PatchedConfigHashKey, GetConfigHash());
        return Preferences::Flush() && FileUtility::WriteTextFile(LastPatchFilename, patch, ConfigTargetDirectory);
    } catch (const std::filesystem::filesystem_error&) {
        return false;
    }
}

}  // namespace

std::shared_ptr<Config> LoadConfig(bool forceReload) {
    if (forceReload) ResetConfigCache();
    if (!lastLoadedConfig) lastLoadedConfig = LoadConfigFromFile();
    return lastLoadedConfig;
}

void ResetConfigCache() {
    lastLoadedConfig.reset();
    unsavedCounterPatch.reset();
}

std::shared_ptr<Config> LoadConfigFromFile() {
    return LoadConfigFromText(LoadConfigText());
}

std::shared_ptr<Config> LoadConfigFromText(const std::optional<std::string>& text) {
    if (!text) return std::make_shared<Config>();
    std::shared_ptr<Config> config;
    try {
        config = std::make_shared<Config>(*Json::GetPropertyTreeFromJson(*text));
    } catch (const InvalidJsonFormatException&) {
        Log::Error(Corrupted);
        throw;
    }
    if (const auto patch = ReadSavedPatch()) config->Update(*patch);
    return config;
}

std::optional<std::string> LoadConfigText(bool checkStreamingAssets) {
    if (checkStreamingAssets) {
        try {
            auto text = FileUtility::ReadTextFile(RelativeConfigPath, TargetDirectory::StreamingAssets);
            if (text) return text;
        } catch (const std::filesystem::filesystem_error& unreadable) {
            Log::Warning(unreadable);
        }
    }
    auto text = Content::LoadTextResource(RelativeConfigPath.substr(0, RelativeConfigPath.rfind('.')));
    if (!text || text->empty()) {
        Log::Warning("Local config not found");
        return std::nullopt;
    }
    isConfigFileUnchanged = ValidateHash(*text);
    return text;
}

std::string GetConfigHash() {
    return std::string(Data::Config::ConfigHash::HashValue);
}

std::string GetChecksum(std::string_view data) {
    return CryptographyUtility::MD5(data);
}

bool ValidateHash(std::string_view text) {
    return GetChecksum(text) == GetConfigHash();
}

bool IsConfigFileUnchanged() {
    return isConfigFileUnchanged;
}

void ApplyPatch(std::string_view patchText, bool permanent) {
    const auto config = LoadConfig();
    if (HasSavedPatch() && Preferences::GetString(LastPatchIdKey) == GetChecksum(patchText) && !unsavedCounterPatch) {
        Log::Info("New patch is identical to currently applied one");
        return;
    }
    PropertyTreePtr patch;
    try {
        patch = Json::GetPropertyTreeFromJson(patchText);
    } catch (const InvalidJsonFormatException& failure) {
        Log::ErrorFormat("Unable to apply patch. Invalid json format. Details in exception:\n{0}", failure);
        return;
    }

    const bool replacesPatch = unsavedCounterPatch || (HasSavedPatch() && IsSavedPatchForThisBuild());
    const PropertyTreePtr previousCounterPatch = replacesPatch ? ReadCounterPatch() : nullptr;
    if (replacesPatch && !previousCounterPatch) {
        Log::Error("Can't load last patch's counter-patch. To prevent data corruption, merge won't happen!");
        return;
    }
    if (permanent) {
        unsavedCounterPatch =
            Json::GetJsonFromPropertyTree(*ThreeWayMerge(*patch, previousCounterPatch.get(), config.get()));
        if (Save(patchText, *unsavedCounterPatch)) {
            unsavedCounterPatch.reset();
        } else {
            Log::Error("Could not save patch on the disk because of I/O Exception");
        }
    }
    if (previousCounterPatch) previousCounterPatch->Update(*patch);
    config->Update(previousCounterPatch ? *previousCounterPatch : *patch);
}

PropertyTreePtr ThreeWayMerge(const PropertyTree& source, const PropertyTree* firstCheck,
                              const PropertyTree* secondCheck) {
    const auto leafOf = [](const PropertyTree* tree, std::string_view key) {
        return tree ? tree->GetProperty(key) : nullptr;
    };
    const auto subtreeOf = [](const PropertyTree* tree, std::string_view key) {
        return tree ? tree->GetPropertyTree(key) : nullptr;
    };

    auto merged = std::make_shared<PropertyTree>();
    for (const auto& [key, leaf, subtree] : source.Children()) {
        // What the first tree says of a key holds, even when the second has a child of the other kind there: a key
        // that was a leaf or absent before the first patch is undone to null, not to the subtree that a later patch
        // made there. And a subtree that the patch replaces with a leaf is kept whole, so that undoing the patch
        // brings it back, which null would not.
        const auto first = subtreeOf(firstCheck, key);
        const auto firstLeaf = leafOf(firstCheck, key);
        const auto second = firstLeaf ? nullptr : subtreeOf(secondCheck, key);
        const auto oldLeaf = firstLeaf ? firstLeaf : leafOf(secondCheck, key);

        if (first || second) {
            merged->AddPropertyTree(key, subtree ? ThreeWayMerge(**subtree, first.get(), second.get())
                                         : first ? first
                                                 : second);
        } else if (leaf && oldLeaf) {
            merged->AddProperty(key, oldLeaf);
        } else {
            merged->AddProperty(key, std::make_shared<JsonProperty>("null", JsonObjectType::Null));
        }
    }
    return merged;
}

}  // namespace Nembril::ConfigTools
