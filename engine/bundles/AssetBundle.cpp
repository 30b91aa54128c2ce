/*
 * Creates bundles from archives and keeps them by name in a module of the runtime, which owns them
 * until `Unload` erases them.
 */
#include "engine/bundles/AssetBundle.h"

#include "engine/core/EngineLog.h"

namespace Engine {
namespace {

struct LoadedBundles final : Module {
    std::map<std::string, std::unique_ptr<AssetBundle>> byName;
    // Libraries of bundles that were unloaded while their assets were to stay.
    std::vector<std::unique_ptr<ContentLibrary>> keptAssets;
};

}  // namespace

std::vector<Ref<AssetBundle>> AssetBundle::AllLoaded() {
    std::vector<Ref<AssetBundle>> all;
    for (const auto& [name, bundle] : ModuleOf<LoadedBundles>().byName) all.emplace_back(*bundle);
    return all;
}

Ref<AssetBundle> AssetBundle::Create(std::string name, ZipArchive archive) {
    auto& loaded = ModuleOf<LoadedBundles>().byName;
    if (loaded.contains(name)) return nullptr;
    std::unique_ptr<AssetBundle> bundle(new AssetBundle(name, std::move(archive)));
    const std::string folder = name + '/';
    try {
        // Paths get the bundle's name in front, so that each file's definitions are added under
        // the bundle they came from.
        for (const auto& [path, text] : bundle->_archive.files) {
            if (path.ends_with(".yaml")) bundle->_library->Add(text, folder + path);
        }
    } catch (const ContentError& error) {
        EngineLog::Warning("{}", error.what());
        return nullptr;
    }
    // Registered last, so a bundle that fails above is destroyed without ever being listed.
    return *(loaded[name] = std::move(bundle));
}

std::optional<std::string_view> AssetBundle::FindFile(std::string_view path) const {
    const auto found = _archive.files.find(path);
    if (found == _archive.files.end()) return std::nullopt;
    return found->second;
}

void AssetBundle::Unload(bool unloadLoadedAssets) {
    auto& bundles = ModuleOf<LoadedBundles>();
    // Moved out before the erase, which would destroy the library and its assets.
    if (!unloadLoadedAssets) bundles.keptAssets.push_back(std::move(_library));
    // This destroys the bundle itself, so no member may be used afterwards.
    bundles.byName.erase(bundles.byName.find(_name));
}

}  // namespace Engine
