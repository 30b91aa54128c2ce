/*
 * Shows objects between their last two physics steps while a frame is drawn, then gives them their
 * stepped pose back. The step hooks record poses for the components in `Running`, and
 * `BeginPresenting` and `EndPresenting` must enclose the late updates and the drawing.
 */
#include "engine/scene/Interpolated.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {

std::vector<Interpolated*>& Running() {
    static std::vector<Interpolated*> running;
    return running;
}

}  // namespace

void Interpolated::OnEnable() {
    _previous = _stepped = CurrentPose();
    Running().push_back(this);
}

void Interpolated::OnDisable() {
    // `EndPresenting` will no longer reach this component, so a blended pose must be undone here.
    StopPresenting();
    std::erase(Running(), this);
}

Interpolated::Pose Interpolated::CurrentPose() const {
    return {Object().LocalPosition(), Object().LocalRotation()};
}

void Interpolated::BeforeStep() {
    for (Interpolated* self : Running()) self->_previous = self->CurrentPose();
}

void Interpolated::AfterStep() {
    for (Interpolated* self : Running()) self->_stepped = self->CurrentPose();
}

void Interpolated::BeginPresenting() {
    const float fraction = Time::StepFraction();
    for (Interpolated* self : Running()) {
        const Pose now = self->CurrentPose();
        // A position changed since the last step is left alone. Otherwise, with 0 before the step,
        // 10 after it and a fraction of 0.25, the object shows 2.5 until `StopPresenting` restores
        // 10.
        self->_positionIsShown = now.position == self->_stepped.position;
        self->_rotationIsShown = now.rotation == self->_stepped.rotation && now.rotation != self->_previous.rotation;
        self->_shown = {Lerp(self->_previous.position, now.position, fraction),
                        glm::slerp(self->_previous.rotation, now.rotation, fraction)};
        if (self->_positionIsShown) self->Object().SetLocalPosition(self->_shown.position);
        if (self->_rotationIsShown) self->Object().SetLocalRotation(self->_shown.rotation);
    }
}

void Interpolated::EndPresenting() {
    for (Interpolated* self : Running()) self->StopPresenting();
}

void Interpolated::StopPresenting() {
    // What a late-frame callback has moved stays where that put it.
    const Pose now = CurrentPose();
    if (_positionIsShown && now.position == _shown.position) Object().SetLocalPosition(_stepped.position);
    if (_rotationIsShown && now.rotation == _shown.rotation) Object().SetLocalRotation(_stepped.rotation);
    _positionIsShown = _rotationIsShown = false;
}

}  // namespace Engine
