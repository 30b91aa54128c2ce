#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Base of a widget that stands in for a stick: it writes into the control that its path names, and lets go of it
/// when it is disabled.
class OnScreenControl : public Component {
public:
    virtual const std::string& ControlPath() const = 0;

protected:
    void SendValueToControl(Vec2 value) const {
        InputControl& control = Input::Control(ControlPath());
        if (std::exchange(control.value, value) != value) control.Changed.Raise();
    }

private:
    void OnDisable() override { SendValueToControl(Vec2(0.f)); }
};

}  // namespace Engine
