/*
 * Holds the numbers that pace a freed prisoner's work and fights. They are filled in through
 * Describe and can only be read from outside.
 */
#pragma once

#include "game/Game.h"

namespace Tarnwick {

/// How a freed prisoner goes about his work. Times are in seconds of game time.
class PrisonerData final : public DataAsset {
public:
    static void Describe(TypeBuilder<PrisonerData>& type);

    int TargetMaxCarriedBricks() const { return _targetMaxCarriedBricks; }
    float WaitTimeOnNoActions() const { return _waitTimeOnNoActions; }
    float DropBrickTime() const { return _dropBrickTime; }
    float BuildingStoppingDistance() const { return _buildingStoppingDistance; }
    float EnemyAttackStopDistance() const { return _enemyAttackStopDistance; }
    float EnemyAttackThinkTime() const { return _enemyAttackThinkTime; }
    float MaxAttackingTimeNoProgress() const { return _maxAttackingTimeNoProgress; }
    float IgnoreEnemiesTimeAfterNoProgress() const { return _ignoreEnemiesTimeAfterNoProgress; }

private:
    // He sets out for another brick only while he carries fewer: at 10 he still goes with 9.
    int _targetMaxCarriedBricks = 10;
    float _waitTimeOnNoActions = 1.f;
    // The wait before each brick laid, so ten bricks take about a second at 0.1.
    float _dropBrickTime = 0.1f;
    float _buildingStoppingDistance = 0.75f;
    float _enemyAttackStopDistance = 0.75f;
    float _enemyAttackThinkTime = 0.2f;
    // After this long without a successful attack he gives up, and then ignores enemies for the
    // time below.
    float _maxAttackingTimeNoProgress = 5.f;
    float _ignoreEnemiesTimeAfterNoProgress = 5.f;
};

}  // namespace Tarnwick
