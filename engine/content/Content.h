#pragma once

#include <filesystem>

#include "engine/content/ContentNode.h"
#include "engine/content/DataAsset.h"

/// The definitions in the content folder, found by type and name. docs/content.md describes how they are written.
/// Every fault is a `ContentError`. Main thread only.
namespace Engine::Content {

/// Makes the definitions in a text available, as if it were a file of that name.
void AddText(std::string text, const std::string& file);
/// Adds every ".yaml" file in and below the folder, except for those under its "resources".
void AddFolder(const std::filesystem::path& folder);
/// Runs the work, which must leave the content alone, while another thread parses as many definitions as it can.
void ParseDuring(const std::function<void()>& work);

/// The asset of that name whose type is or derives from `type`; null when there is none.
DataAsset* Find(const TypeInfo& type, std::string_view name);
DataAsset& Load(const TypeInfo& type, std::string_view name);
template <class T>
T* Find(std::string_view name) {
    return static_cast<T*>(Find(TypeOf<T>(), name));
}
template <class T>
T& Load(std::string_view name) {
    return static_cast<T&>(Load(TypeOf<T>(), name));
}

/// The names of all definitions written with this word: "Scene", "Template" or an asset's type.
std::vector<std::string> Names(std::string_view kind);
/// Loads every definition and returns one message for each that is faulty.
std::vector<std::string> CheckAll();

/// A packaged file under "resources", named by its path without the extension. Any thread may call this.
std::optional<std::string> LoadTextResource(std::string_view path);

/// Fills an object of any described type from a node. It may refer to assets and templates, but not to scene objects.
void Read(const ContentNode& node, Value object);
template <class T>
T Read(const ContentNode& node) {
    T object{};
    Read(node, Value{&object, &TypeOf<T>()});
    return object;
}

}  // namespace Engine::Content
