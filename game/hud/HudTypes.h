#pragma once

namespace Tarnwick {

/// Registers the components and data assets of the HUD, the joystick, the shop and the stats.
void RegisterHudTypes();

}  // namespace Tarnwick
