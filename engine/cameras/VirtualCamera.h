#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/WidgetSpace.h"

namespace Engine {

/// How a following camera composes its shot: it holds what it follows in the middle of `frame`, or ahead of it as
/// `lead` says, and keeps the frame to `bounds`, a part of the ground seen from above (x, and z as y). Along an axis
/// where the bounds are larger than what the frame shows, it shows nothing beyond them; where they are smaller, it
/// shows them whole. What stands in them up to `height` stays in the frame. The bounds are kept along the world's x and
/// z, which suits a camera that looks along z.
struct Framing {
    /// In pixels of the screen as it is now.
    Box frame;
    Box bounds;
    float height = 0.f;
    /// How much further than the target the frame's middle goes from the middle of the bounds, as a fraction of his
    /// distance from it, so that the edge that he goes towards comes into sight before he is there.
    float lead = 0.f;
};

/// A point of view that a `CameraDirector` may take. It stands where its object does; with targets it trails behind
/// one and looks at the other. It trails at its offset, or, with a framing, at the offset's height where the framing
/// puts it.
class VirtualCamera final : public Component {
public:
    static void Describe(TypeBuilder<VirtualCamera>& type);

    /// The enabled one of the highest priority, and of those the one enabled last; null when there is none.
    static VirtualCamera* Live();

    float FieldOfView() const { return _fieldOfView; }
    void SetFollow(Ref<SceneObject> target) { _follow = target; }
    void SetLookAt(Ref<SceneObject> target) { _lookAt = target; }
    /// For the next frames, until it is set again.
    void SetFraming(std::optional<Framing> framing) { _framing = framing; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    /// Where the framing would have it trail the target; none when its view never meets the target's ground.
    std::optional<Vec3> Framed(Vec3 target) const;

    int _priority = 10;
    float _fieldOfView = 50.f;
    Ref<SceneObject> _follow;
    Ref<SceneObject> _lookAt;
    Vec3 _offset{0.f, 14.f, -10.f};
    /// Seconds in which it makes up about two thirds of its lag.
    float _damping = 0.12f;
    std::optional<Framing> _framing;
    /// Where the followed object was last frame; none until it has been seen.
    std::optional<Vec3> _lastTarget;
};

}  // namespace Engine
