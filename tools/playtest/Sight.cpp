/*
 * Fetches the hero from the game manager and measures distances with the height flattened out of
 * them.
 */
#include "tools/playtest/Sight.h"

#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"

namespace Tarnwick::Playtest {

PlayerController& Hero() {
    return GameManager::Instance()->Player();
}

float GroundDistance(Vec3 a, Vec3 b) {
    return glm::length(Flat(a - b));
}

}  // namespace Tarnwick::Playtest
