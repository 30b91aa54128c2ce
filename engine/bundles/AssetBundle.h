#pragma once

#include "engine/bundles/ZipArchive.h"
#include "engine/content/ContentLibrary.h"

namespace Engine {

/// A zip archive of content files that came after the program was built. Its name is the archive's comment, or else its
/// file's name without the extension, and no two loaded bundles share one. Its assets may refer to the shipped content.
/// The engine owns it until it is unloaded. Main thread only.
class AssetBundle final : public Trackable {
public:
    static std::vector<Ref<AssetBundle>> AllLoaded();
    /// Empty when a bundle of that name is loaded already, or one of its ".yaml" files is no list of definitions.
    static Ref<AssetBundle> Create(std::string name, ZipArchive archive);

    const std::string& Name() const { return _name; }
    /// The bytes of the file with that path in the archive.
    std::optional<std::string_view> FindFile(std::string_view path) const;
    /// Null when the bundle defines no such asset. Throws `ContentError` for a faulty one.
    template <class T>
    T* LoadAsset(std::string_view name) {
        Definition* definition = _library->FindAsset(TypeOf<T>(), name);
        return definition ? &static_cast<T&>(_library->AssetOf(*definition)) : nullptr;
    }

    /// Destroys the bundle. The assets that were loaded from it end with it, or else last as long as the runtime.
    void Unload(bool unloadLoadedAssets);

private:
    AssetBundle(std::string name, ZipArchive archive) : _name(std::move(name)), _archive(std::move(archive)) {}

    std::string _name;
    ZipArchive _archive;
    std::unique_ptr<ContentLibrary> _library = std::make_unique<ContentLibrary>();
};

}  // namespace Engine
