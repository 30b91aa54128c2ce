#pragma once

namespace Tarnwick {

/// Registers what lives in a level, and the effects and utilities that it is made with.
void RegisterActorTypes();

}  // namespace Tarnwick
