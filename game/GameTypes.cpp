#include "game/GameTypes.h"

#include "game/ActorTypes.h"

namespace Tarnwick {

void RegisterGameTypes() {
    RegisterActorTypes();
}

}  // namespace Tarnwick
