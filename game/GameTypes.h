#pragma once

namespace Tarnwick {

/// Registers the game's components and data assets. Call it after the studio library's, some of which they hide.
void RegisterGameTypes();

}  // namespace Tarnwick
