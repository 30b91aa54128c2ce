/*
 * Moves an object to another parent while keeping chosen local values, or sets its local values to
 * neutral.
 */
#include "game/utilities/StaticUtilities.h"

namespace Tarnwick {

void StaticUtilities::MoveToParentKeepLocalState(SceneObject& t, SceneObject& parent, bool ignoreScale) {
    if (!ignoreScale) return t.SetParent(&parent, false);

    Vec3 position = t.LocalPosition();
    const Quat rotation = t.LocalRotation();
    const Vec3 oldScale = t.LocalScale();
    t.SetParent(&parent);
    for (int axis = 0; axis < 3; ++axis) {
        // Local scale 1 that becomes 0.5 under a parent of scale 2 turns position 3 into 1.5; a
        // zero scale cannot be divided by.
        if (oldScale[axis] != 0.f) position[axis] *= t.LocalScale()[axis] / oldScale[axis];
    }
    t.SetLocalPosition(position);
    t.SetLocalRotation(rotation);
}

void StaticUtilities::ResetLocalValues(SceneObject& t) {
    t.SetLocalPosition(Vec3(0.f));
    t.SetLocalRotation(Quat());
    t.SetLocalScale(1.f);
}

}  // namespace Tarnwick
