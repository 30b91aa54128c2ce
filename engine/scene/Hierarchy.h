#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Owns every scene object. Objects and components are freed only between the phases of a frame, never inside a
/// callback, so a plain pointer is good until the end of the frame.
class Hierarchy {
public:
    static SceneObject& Create(SceneObject* parent);
    static const std::vector<SceneObject*>& Roots();
    static std::size_t ObjectCount();

    /// Moves the object to the end of the parent's children, or of the roots.
    static void Relink(SceneObject& object, SceneObject* parent);
    static std::vector<SceneObject*>& SiblingsOf(const SceneObject& object);

    static void DestroyLater(SceneObject& object, float delay);
    static void DestroyLater(Component& component);
    static void DestroyDue();
    /// Destroys every object that does not survive scene loads.
    static void UnloadScene();
    static void DestroyAll();

private:
    static void DestroyNow(std::vector<SceneObject*> roots);
    static void DestroyNow(Component& component);
};

}  // namespace Engine
