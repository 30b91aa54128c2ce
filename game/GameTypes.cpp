/*
 * Registers the game's types in one call: actors, then flow, then HUD.
 */
#include "game/GameTypes.h"

#include "game/ActorTypes.h"
#include "game/core/FlowTypes.h"
#include "game/hud/HudTypes.h"

namespace Tarnwick {

void RegisterGameTypes() {
    RegisterActorTypes();
    RegisterFlowTypes();
    RegisterHudTypes();
}

}  // namespace Tarnwick
