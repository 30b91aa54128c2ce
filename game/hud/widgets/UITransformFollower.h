#pragma once

#include "engine/cameras/Camera.h"
#include "engine/ui/layout/Widget.h"
#include "game/Game.h"

namespace Tarnwick {

/// Keeps its widget where an object in the world is seen.
class UITransformFollower final : public Component {
public:
    static void Describe(TypeBuilder<UITransformFollower>& type) {
        type.Field("followedTransform", &UITransformFollower::_followedTransform);
    }

private:
    void OnUpdate() override {
        const Camera* camera = Camera::Main();
        if (!_followedTransform || !camera) return;
        Object().Get<Widget>().SetScreenPosition(camera->WorldToScreenPoint(_followedTransform->Position()));
    }

    Ref<SceneObject> _followedTransform;
};

}  // namespace Tarnwick
