#pragma once

#include "foundation/Foundation.h"

namespace HarnodLib {

/// The searches go depth first and include inactive objects.
namespace SceneObjectExtensions {

using ObjectList = std::vector<Ref<SceneObject>>;

ObjectList FindTagInChildren(SceneObject& go, std::string_view tag);
void FindTagInSelfAndChildren(SceneObject& go, std::string_view tag, ObjectList& list);
ObjectList FindNameInChildren(SceneObject& go, std::string_view name);
void FindNameInSelfAndChildren(SceneObject& go, std::string_view name, ObjectList& list);

}  // namespace SceneObjectExtensions

namespace TransformExtensions {

/// Turns the object towards the target without tilting it. Right above or below the target it stays as it is.
void LookAt2D(SceneObject& t, Vec3 target);

}  // namespace TransformExtensions
}  // namespace HarnodLib
