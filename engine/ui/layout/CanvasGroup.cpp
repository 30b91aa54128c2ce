/*
 * Fades a subtree through the painter that is passed down it, and decides on input by walking up
 * the ancestors.
 */
#include "engine/ui/layout/CanvasGroup.h"

#include "engine/ui/painting/Painter.h"

namespace Engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::_alpha).Field("interactable", &CanvasGroup::_interactable);
}

bool CanvasGroup::AllowsInput(const SceneObject& object) {
    for (const SceneObject* holder = &object; holder; holder = holder->Parent()) {
        const auto* group = holder->Find<CanvasGroup>();
        // An interactable group does not lift a ban from higher up, and a disabled group is
        // ignored.
        if (group && group->Enabled() && !group->_interactable) return false;
    }
    return true;
}

void CanvasGroup::Modify(Painter& painter) const {
    painter.Fade(Clamp01(_alpha));
}

}  // namespace Engine
