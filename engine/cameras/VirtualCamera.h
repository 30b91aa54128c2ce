#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A point of view that a `CameraDirector` may take. It stands where its object does; with targets it trails behind
/// one and looks at the other.
class VirtualCamera final : public Component {
public:
    static void Describe(TypeBuilder<VirtualCamera>& type);

    /// The enabled one of the highest priority, and of those the one enabled last; null when there is none.
    static VirtualCamera* Live();

    float FieldOfView() const { return _fieldOfView; }
    void SetFollow(Ref<SceneObject> target) { _follow = target; }
    void SetLookAt(Ref<SceneObject> target) { _lookAt = target; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    int _priority = 10;
    float _fieldOfView = 50.f;
    Ref<SceneObject> _follow;
    Ref<SceneObject> _lookAt;
    Vec3 _offset{0.f, 14.f, -10.f};
    /// Seconds in which it makes up about two thirds of its lag.
    float _damping = 0.12f;
    /// Where the followed object was last frame; none until it has been seen.
    std::optional<Vec3> _lastTarget;
};

}  // namespace Engine
