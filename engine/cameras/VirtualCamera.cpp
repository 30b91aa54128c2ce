#include "engine/cameras/VirtualCamera.h"

#include "engine/cameras/Camera.h"
#include "engine/core/Time.h"
#include "engine/scene/EnabledList.h"
#include "engine/window/Screen.h"

namespace Engine {
namespace {

/// A target that moves further in one frame has been put somewhere else, and the camera jumps along.
constexpr float JumpDistance = 5.f;

constexpr float Unbounded = std::numeric_limits<float>::infinity();

/// Where along one axis the middle of the frame goes: to the target, as far as the bounds let it. The frame reaches
/// from `low` to `high` about its middle.
float Keep(float target, float low, float high, float min, float max) {
    const float first = min - low;
    const float last = max - high;
    return std::clamp(target, std::min(first, last), std::max(first, last));
}

}  // namespace

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    type.CallbackOrder(-200)
        .Field("priority", &VirtualCamera::_priority)
        .Field("fieldOfView", &VirtualCamera::_fieldOfView)
        .Field("follow", &VirtualCamera::_follow)
        .Field("lookAt", &VirtualCamera::_lookAt)
        .Field("offset", &VirtualCamera::_offset)
        .Field("damping", &VirtualCamera::_damping);
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : EnabledList<VirtualCamera>::All()) {
        if (!live || camera->_priority >= live->_priority) live = camera;
    }
    return live;
}

void VirtualCamera::OnEnable() {
    _lastTarget.reset();
    EnabledList<VirtualCamera>::Add(this);
}

void VirtualCamera::OnDisable() {
    EnabledList<VirtualCamera>::Remove(this);
}

void VirtualCamera::OnLateUpdate() {
    if (_follow) {
        const Vec3 target = _follow->Position();
        const bool jumps = !_lastTarget || _damping <= 0.f || glm::distance(*_lastTarget, target) > JumpDistance;
        const float catchUp = jumps ? 1.f : 1.f - std::exp(-Time::Delta() / _damping);
        const std::optional<Vec3> framed = _framing ? Framed(target) : std::nullopt;
        Object().SetPosition(Lerp(Object().Position(), framed.value_or(target + _offset), catchUp));
        _lastTarget = target;
    }
    if (_lookAt) Object().LookAt(_lookAt->Position());
}

std::optional<Vec3> VirtualCamera::Framed(Vec3 target) const {
    const Framing& framing = *_framing;
    const float eye = _offset.y;
    if (framing.frame.IsEmpty() || eye <= 0.f) return std::nullopt;
    const Quat rotation = Object().Rotation();
    const Vec2 halfView = Camera::HalfView(_fieldOfView);
    const auto through = [&](Vec2 pixel) {
        return rotation * Vec3((pixel / Screen::Size() * 2.f - 1.f) * halfView, 1.f);
    };
    // Where the ray through a pixel of the frame meets the level `up` above the ground, from the foot of the eye.
    const auto meets = [&](Vec2 pixel, float up) -> std::optional<Vec3> {
        const Vec3 ray = through(pixel);
        if (ray.y >= 0.f || up >= eye) return std::nullopt;
        return Vec3(0.f, eye, 0.f) + ray * ((up - eye) / ray.y);
    };

    const Box& frame = framing.frame;
    const Vec2 middle = frame.Center();
    const std::optional<Vec3> centre = meets(middle, 0.f);
    const std::optional<Vec3> nearLeft = meets(frame.min, 0.f);
    const std::optional<Vec3> nearRight = meets({frame.max.x, frame.min.y}, 0.f);
    if (!centre || !nearLeft || !nearRight) return std::nullopt;
    const std::optional<Vec3> far = meets({middle.x, frame.max.y}, framing.height);

    // Across, the frame is held by its near edge, its narrowest, so that nothing in the bounds is cut off at the sides.
    const Box& bounds = framing.bounds;
    const Vec2 led = Vec2(target.x, target.z) * (1.f + framing.lead) - bounds.Center() * framing.lead;
    const Vec3 ground(
        Keep(led.x, nearLeft->x - centre->x, nearRight->x - centre->x, bounds.min.x, bounds.max.x), target.y,
        Keep(led.y, nearLeft->z - centre->z, far ? far->z - centre->z : Unbounded, bounds.min.y, bounds.max.y));
    return ground + Vec3(0.f, eye, 0.f) - *centre;
}

}  // namespace Engine
