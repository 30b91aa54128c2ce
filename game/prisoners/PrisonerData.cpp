/*
 * Binds the prisoner's tuning values to the names that an asset uses for them. None is marked as
 * required, since each has a default in the class. Renaming a string here means changing the
 * assets that use it.
 */
#include "game/prisoners/PrisonerData.h"

namespace Tarnwick {

void PrisonerData::Describe(TypeBuilder<PrisonerData>& type) {
    using Self = PrisonerData;
    type.Field("targetMaxCarriedBricks", &Self::_targetMaxCarriedBricks)
        .Field("waitTimeOnNoActions", &Self::_waitTimeOnNoActions)
        .Field("dropBrickTime", &Self::_dropBrickTime)
        .Field("buildingStoppingDistance", &Self::_buildingStoppingDistance)
        .Field("enemyAttackStopDistance", &Self::_enemyAttackStopDistance)
        .Field("enemyAttackThinkTime", &Self::_enemyAttackThinkTime)
        .Field("maxAttackingTimeNoProgress", &Self::_maxAttackingTimeNoProgress)
        .Field("ignoreEnemiesTimeAfterNoProgress", &Self::_ignoreEnemiesTimeAfterNoProgress);
}

}  // namespace Tarnwick
