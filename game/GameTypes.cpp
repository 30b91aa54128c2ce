#include "game/GameTypes.h"

#include "game/Game.h"

namespace Tarnwick {

void RegisterGameTypes() {}

}  // namespace Tarnwick
