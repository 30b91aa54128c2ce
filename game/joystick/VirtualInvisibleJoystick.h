#pragma once

#include "engine/input/OnScreenControl.h"
#include "engine/ui/touch/IPointerHandler.h"
#include "game/Game.h"

namespace Tarnwick {

/// A stick whose centre is wherever the finger comes down on its widget, and which trails a finger that drags far.
/// It sends a direction of length 1, or zero.
class VirtualInvisibleJoystick final : public OnScreenControl, public IPointerHandler {
public:
    static void Describe(TypeBuilder<VirtualInvisibleJoystick>& type);

    const std::string& ControlPath() const override { return m_ControlPath; }

private:
    void OnPointerDown(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;

    float m_stickRadiusRatio = 0.1f;  ///< Of the screen's width.
    std::string m_ControlPath;
    float m_stickRadius = 0.f;
    float m_stickRadiusSqr = 0.f;
    Vec2 m_stickCenterPos{0.f};
};

}  // namespace Tarnwick
