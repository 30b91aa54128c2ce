#include "engine/cameras/VirtualCamera.h"

#include "engine/core/Time.h"
#include "engine/scene/EnabledList.h"

namespace Engine {
namespace {

/// A target that moves further in one frame has been put somewhere else, and the camera jumps along.
constexpr float JumpDistance = 5.f;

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
        Object().SetPosition(Lerp(Object().Position(), target + _offset, catchUp));
        _lastTarget = target;
    }
    if (_lookAt) Object().LookAt(_lookAt->Position());
}

}  // namespace Engine
