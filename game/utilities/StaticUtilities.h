#pragma once

#include "foundation/utilities/ParticleSystemExtensions.h"
#include "foundation/utilities/SceneObjectExtensions.h"
#include "foundation/utilities/SpatialQuery.h"
#include "game/Game.h"

namespace Tarnwick {

/// Finding and moving objects. Most of it is the studio library's.
namespace StaticUtilities {

using ParticleSystemExtensions::GetTotalDuration;
using SceneObjectExtensions::FindNameInSelfAndChildren;
using SceneObjectExtensions::FindTagInChildren;
using SceneObjectExtensions::FindTagInSelfAndChildren;
using SpatialQuery::FindNearest;
using TransformExtensions::LookAt2D;

inline SceneObjectExtensions::ObjectList FindChildrenWithName(SceneObject& go, std::string_view name) {
    return SceneObjectExtensions::FindNameInChildren(go, name);
}

/// With `ignoreScale` the object keeps its size in the world, and so its distance from the parent too.
void MoveToParentKeepLocalState(SceneObject& t, SceneObject& parent, bool ignoreScale);
void ResetLocalValues(SceneObject& t);

}  // namespace StaticUtilities

}  // namespace Tarnwick
