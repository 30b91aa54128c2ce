#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A scene that is being loaded over several frames.
struct SceneLoad {
    float progress = 0.f;  ///< From 0 to 1.
    bool isDone = false;
    /// Raised just before the new scene replaces the old one, whose components may still hear it.
    Event<> Completed;
};

/// The objects that exist now: those of the loaded scene and those that survive scene loads.
namespace Scene {

const std::string& Name();
/// Replaces the current scene at the end of the frame. Throws `ContentError` when there is no such scene.
std::shared_ptr<SceneLoad> LoadAsync(std::string name);
/// Replaces the current scene at once; not for use inside a frame.
void Load(const std::string& name);

const std::vector<SceneObject*>& Roots();
std::size_t ObjectCount();

/// The first active object with that tag, or null.
SceneObject* FindWithTag(std::string_view tag);
/// The first active object with that name, or null.
SceneObject* FindByName(std::string_view name);

/// Searches the whole scene, so it is not for every frame.
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> all;
    for (SceneObject* root : Roots()) {
        for (T* found : root->FindAllInChildren<T>(includeInactive)) all.push_back(found);
    }
    return all;
}
template <class T>
T* Find(bool includeInactive = false) {
    const auto all = FindAll<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace Scene
}  // namespace Engine
