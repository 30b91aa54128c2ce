/*
 * Offers the content library to the rest of the engine: adding text, finding and loading assets by
 * type and name, and checking everything at once. Adding only splits the text into definitions;
 * parsing waits until one is needed or ParseDuring gets to it, and assets are made on first use.
 * Text resources go around the library and are read straight from disk.
 */
#include "engine/content/Content.h"

#include <thread>

#include "engine/content/ContentLibrary.h"
#include "engine/content/TemplatePlan.h"
#include "engine/core/Files.h"
#include "engine/runtime/AppInfo.h"

namespace Engine::Content {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ResourceFolder = "resources";

ContentLibrary& Library() {
    return ModuleOf<ContentLibrary>();
}

// A use names the type that it expects on the template's root. SceneObject fits without a lookup,
// being the object itself and not one of its components. PlanOf throws for an abstract template,
// so a use of one is reported too.
void CheckUses(Definition& definition) {
    for (const Definition::Use& use : definition.uses) {
        const TypeInfo& rootType = use.rootType();
        if (!Library().PlanOf(definition).Layout().FindComponent(0, rootType) && !rootType.Is<SceneObject>()) {
            throw ContentError(
                fmt::format("{}: template '{}' has no {}", use.where, definition.name, rootType.ShortName()));
        }
    }
}

}  // namespace

void AddText(std::string text, const std::string& file) {
    Library().Add(text, file);
}

void AddFolder(const fs::path& folder) {
    std::error_code error;
    // Sorted, so that files are added in the same order whatever order the disk lists them in.
    // That order decides which of two equal definitions counts as the earlier one.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        const fs::path relative = entry.path().lexically_relative(folder);
        // Only the first step of the path is compared: "resources/a.yaml" is left out,
        // "ui/resources/a.yaml" is not.
        if (relative.extension() == ".yaml" && *relative.begin() != ResourceFolder) files.insert(relative);
    }
    if (error) throw ContentError(fmt::format("{}: {}", folder.string(), error.message()));
    for (const fs::path& file : files) {
        // Faults name the file from the folder's own name on, such as "content/ui/menu.yaml".
        const std::string name = folder.filename() / file;
        const auto text = ReadFile(folder / file);
        if (!text) throw ContentError(fmt::format("{}: cannot be read", name));
        Library().Add(*text, name);
    }
}

void ParseDuring(const std::function<void()>& work) {
    // The library is fetched here, on the calling thread. NodeOf stores its result without a lock,
    // which is why the work must not touch content meanwhile. When the work returns or throws, the
    // thread is told to stop and joined, so the caller waits at most for the definition in hand.
    const std::jthread parser([&library = Library()](const std::stop_token& stop) {
        for (Definition& definition : library.All()) {
            if (stop.stop_requested()) return;
            try {
                library.NodeOf(definition);
            } catch (const ContentError&) {  // NOLINT(bugprone-empty-catch)
                // Whoever first needs the definition meets the fault again.
            }
        }
    });
    work();
}

DataAsset* Find(const TypeInfo& type, std::string_view name) {
    Definition* definition = Library().FindAsset(type, name);
    return definition ? &Library().AssetOf(*definition) : nullptr;
}

DataAsset& Load(const TypeInfo& type, std::string_view name) {
    DataAsset* asset = Find(type, name);
    if (!asset) throw ContentError(fmt::format("There is no {} '{}'", type.ShortName(), name));
    return *asset;
}

std::vector<std::string> Names(std::string_view kind) {
    std::vector<std::string> names;
    for (const Definition& definition : Library().All()) {
        if (definition.kind == kind) names.push_back(definition.name);
    }
    return names;
}

std::vector<std::string> CheckAll() {
    std::vector<std::string> faults;
    const auto check = [&](auto step) {
        for (Definition& definition : Library().All()) {
            try {
                step(definition);
            } catch (const ContentError& error) {
                // Whatever uses a faulty definition fails with the same message.
                if (std::ranges::find(faults, error.what()) == faults.end()) faults.emplace_back(error.what());
            }
        }
    };
    // Abstract templates are passed over, as PlanOf refuses them.
    check([](Definition& definition) {
        if (definition.IsAsset()) {
            Library().AssetOf(definition);
        } else if (!Library().IsAbstract(definition)) {
            Library().PlanOf(definition);
        }
    });
    // Runs after the first pass has been over all definitions, so that uses noted during loading
    // are checked as well.
    check(CheckUses);
    return faults;
}

std::optional<std::string> LoadTextResource(std::string_view path) {
    const fs::path content = AppInfo::Current().contentFolder;
    if (content.empty()) return std::nullopt;
    for (const fs::path& root : {content / ResourceFolder, AppInfo::GeneratedResourceFolder()}) {
        // The path has no extension, so its folder is searched for a file with that stem:
        // "texts/intro" finds "intro.txt" in "texts". The content folder goes before the generated
        // one, and a folder that cannot be opened counts as empty.
        const fs::path wanted = root / path;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(wanted.parent_path(), error)) {
            if (entry.path().stem() == wanted.filename() && entry.is_regular_file(error)) return ReadFile(entry.path());
        }
    }
    return std::nullopt;
}

void Read(const ContentNode& node, Value object) {
    ValueCompiler().Fill(node, object);
}

}  // namespace Engine::Content
