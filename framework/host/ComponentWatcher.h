#pragma once

#include "engine/scene/Component.h"
#include "framework/Nembril.h"

namespace Nembril {

/// Lets code that is not a component hear what becomes of a scene object.
class ComponentWatcher final : public Component {
public:
    Event<> Destroyed;
    Event<> Enabled;
    Event<> Disabled;

private:
    void OnEnable() override { Enabled.Raise(); }
    void OnDisable() override { Disabled.Raise(); }
    void OnDestroy() override { Destroyed.Raise(); }
};

}  // namespace Nembril
