#pragma once

#include "game/Game.h"

namespace Tarnwick {
class PlayerController;
}  // namespace Tarnwick

namespace Tarnwick::Playtest {

/// Closer than this, an enemy is being struck while the hero swings.
inline constexpr float StrikingDistance = 1.6f;

/// The hero whom the players steer and look at.
PlayerController& Hero();
/// How far apart two places are on the ground, whatever their heights.
float GroundDistance(Vec3 a, Vec3 b);

}  // namespace Tarnwick::Playtest
