/*
 * Copies the live virtual camera's position, rotation and field of view to its own object and
 * Camera in each late frame. When the live one changes, it eases over from the shot last shown,
 * which may itself be in mid-blend, so that the picture does not jump.
 */
#include "engine/cameras/CameraDirector.h"

#include "engine/cameras/Camera.h"
#include "engine/core/Time.h"
#include "engine/tweens/Ease.h"

namespace Engine {

void CameraDirector::Describe(TypeBuilder<CameraDirector>& type) {
    type.CallbackOrder(-100).Field("blendTime", &CameraDirector::_blendTime);
}

void CameraDirector::OnLateUpdate() {
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) return;
    // The first live camera has no earlier shot to blend from and is shown at once.
    if (live != _live.Get() && _shown) {
        _blendStart = *_shown;
        _blendLeft = _blendTime;
    }
    _live = live;

    Shot shot{live->Object().Position(), live->Object().Rotation(), live->FieldOfView()};
    _blendLeft -= Time::Delta();
    if (_blendLeft > 0.f) {
        // With 0.25 s left of 1 s, 0.75 goes into the ease. A blend time of 0 never gets here, so
        // it is never divided by.
        const float amount = Evaluate(Ease::InOutSine, 1.f - _blendLeft / _blendTime);
        shot = {Lerp(_blendStart.position, shot.position, amount),
                glm::slerp(_blendStart.rotation, shot.rotation, amount),
                Lerp(_blendStart.fieldOfView, shot.fieldOfView, amount)};
    }
    _shown = shot;
    Object().SetPositionAndRotation(shot.position, shot.rotation);
    Object().Get<Camera>().SetFieldOfView(shot.fieldOfView);
}

}  // namespace Engine
