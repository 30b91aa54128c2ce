/*
 * Collects objects below a starting object by tag or name, and turns an object about the vertical
 * axis. The searches in children run the search in self and children from each direct child, which
 * leaves the starting object out.
 */
#include "foundation/utilities/SceneObjectExtensions.h"

namespace HarnodLib {
namespace SceneObjectExtensions {

ObjectList FindTagInChildren(SceneObject& go, std::string_view tag) {
    ObjectList list;
    for (SceneObject* child : go.Children()) FindTagInSelfAndChildren(*child, tag, list);
    return list;
}

// Appends without clearing the list, so the results for several children gather in one.
void FindTagInSelfAndChildren(SceneObject& go, std::string_view tag, ObjectList& list) {
    go.ForEachInTree([&](SceneObject& object) {
        if (object.HasTag(tag)) list.emplace_back(object);
    });
}

ObjectList FindNameInChildren(SceneObject& go, std::string_view name) {
    ObjectList list;
    for (SceneObject* child : go.Children()) FindNameInSelfAndChildren(*child, name, list);
    return list;
}

void FindNameInSelfAndChildren(SceneObject& go, std::string_view name, ObjectList& list) {
    go.ForEachInTree([&](SceneObject& object) {
        if (object.Name() == name) list.emplace_back(object);
    });
}

}  // namespace SceneObjectExtensions

void TransformExtensions::LookAt2D(SceneObject& t, Vec3 target) {
    // Aims at the object's own height: from height 2, a target at (5, 9, 3) becomes (5, 2, 3).
    t.LookAt({target.x, t.Position().y, target.z});
}

}  // namespace HarnodLib
