/*
 * Turns a touch into a direction for an on-screen control: pressing sets the centre and radius,
 * each drag is measured from that centre, and letting go sends zero.
 */
#include "game/joystick/VirtualInvisibleJoystick.h"

#include "engine/window/Screen.h"

namespace Tarnwick {

void VirtualInvisibleJoystick::Describe(TypeBuilder<VirtualInvisibleJoystick>& type) {
    type.Field("stickRadiusRatio", &VirtualInvisibleJoystick::m_stickRadiusRatio)
        .Field("controlPath", &VirtualInvisibleJoystick::m_ControlPath, Required{});
}

void VirtualInvisibleJoystick::OnPointerDown(Vec2 position) {
    m_stickRadius = m_stickRadiusRatio * Screen::Size().x;  // For each touch, since a window can be resized.
    m_stickRadiusSqr = m_stickRadius * m_stickRadius;
    m_stickCenterPos = position;
    SendValueToControl(Vec2(0.f));
}

void VirtualInvisibleJoystick::OnDrag(Vec2 position) {
    const Vec2 drag = position - m_stickCenterPos;
    const Vec2 direction = Normalized(drag);
    // The centre moves along the line of the drag, so the direction is unchanged. With a radius of
    // 100 and a drag of 130 it moves 30, ending 100 behind the finger.
    if (glm::dot(drag, drag) > m_stickRadiusSqr) m_stickCenterPos = position - direction * m_stickRadius;
    SendValueToControl(direction);
}

void VirtualInvisibleJoystick::OnPointerUp(Vec2) {
    SendValueToControl(Vec2(0.f));
}

}  // namespace Tarnwick
