/*
 * Binds the fields of the enemy assets to their names and states which of them must be set. The
 * checks hold the rules that the spawning, health and sound code relies on without testing them
 * again.
 */
#include "game/enemies/EnemyData.h"

namespace Tarnwick {

// The channel and the common coin data are required because DropCoins and CoinValue follow them
// without a null test.
void EnemyCommonData::Describe(TypeBuilder<EnemyCommonData>& type) {
    type.Field("coinPrefab", &EnemyCommonData::coinPrefab)
        .Field("coinChannel", &EnemyCommonData::coinChannel, Required{})
        .Field("coinCommon", &EnemyCommonData::coinCommon, Required{});
}

void EnemyData::Describe(TypeBuilder<EnemyData>& type) {
    using Self = EnemyData;
    // A cost of at least 1 makes each purchase shrink a group's budget, hp of at least 1 lets an
    // enemy start alive and keeps the health share from dividing by zero, and PlayAttackSound
    // takes the first of the sfxs.
    type.Field("cost", &Self::_cost)
        .Field("hp", &Self::_hp, Required{})
        .Field("speed", &Self::_speed, Required{})
        .Field("attackDamage", &Self::_attackDamage, Required{})
        .Field("fallSpeed", &Self::_fallSpeed)
        .Field("attackRange", &Self::_attackRange)
        .Field("attackRadius", &Self::_attackRadius)
        .Field("riseTime", &Self::_riseTime)
        .Field("doDeafultRiseAnimation", &Self::_doDeafultRiseAnimation)
        .Field("defaultRiseAnimationHeight", &Self::_defaultRiseAnimationHeight)
        .Field("riseVfxPrefab", &Self::_riseVfxPrefab)
        .Field("sfxChannel", &Self::_sfxChannel, Required{})
        .Field("audioConfig", &Self::_audioConfig, Required{})
        .Field("deathSfx", &Self::_deathSfx, Required{})
        .Field("sfxs", &Self::_sfxs)
        .Field("common", &Self::_common, Required{})
        .Field("changeColorOnHealth", &Self::_changeColorOnHealth)
        .Field("healthGradient", &Self::_healthGradient)
        .Check([](const Self& data) { return data._cost >= 1 && data._hp >= 1; }, "cost and hp must be at least 1")
        .Check([](const Self& data) { return !data._sfxs.empty(); }, "sfxs must hold the sound of the attack");
}

}  // namespace Tarnwick
