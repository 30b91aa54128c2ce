/*
 * Kills enemies and the player when they enter the trigger, and lets other colliders pass.
 */
#include "game/props/KillPlane.h"

#include "game/levels/LevelController.h"
#include "game/levels/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/utilities/Tags.h"

namespace Tarnwick {

void KillPlane::OnTriggerEnter(Collider& other) {
    if (EnemyBehaviour* enemy = EnemyBehaviour::Of(other)) return enemy->Kill(false, false, true);
    auto* player = other.HasTag(Tags::PlayerCollider) ? other.Object().FindInParents<PlayerController>() : nullptr;
    if (!player) return;
    // The move comes before the kill; without a current level the player is killed where he is.
    if (const auto level = LevelManager::Instance()->CurrentLevel())
        player->ResetToPosition(level->SpawnPoint().Position());
    player->Kill();
}

}  // namespace Tarnwick
