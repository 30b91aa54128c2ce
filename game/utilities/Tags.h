#pragma once

#include <string_view>

namespace Tarnwick {

/// The tags by which the game's code recognises objects and colliders.
namespace Tags {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view PlayerCollider = "PlayerCollider";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Brick = "Brick";
inline constexpr std::string_view Collectable = "Collectable";
inline constexpr std::string_view BuildingInteractArea = "BuildingInteractArea";
inline constexpr std::string_view LevelRoot = "LevelRoot";
inline constexpr std::string_view EnemySpawnPoint = "EnemySpawnPoint";
inline constexpr std::string_view DefendedTower = "DefendedTower";

}  // namespace Tags

}  // namespace Tarnwick
