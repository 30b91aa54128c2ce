/*
 * Binds the weapon's values to their names in content. Damage alone is marked as required; the
 * others start from their defaults, such as a single target and radius 0.
 */
#include "game/weapons/WeaponData.h"

namespace Tarnwick {

void WeaponData::Describe(TypeBuilder<WeaponData>& type) {
    type.Field("isSingleTarget", &WeaponData::_isSingleTarget)
        .Field("isBlockedByWalls", &WeaponData::_isBlockedByWalls)
        .Field("knockback", &WeaponData::_knockback)
        .Field("damage", &WeaponData::_damage, Required{})
        .Field("radius", &WeaponData::_radius)
        .Field("enemyMask", &WeaponData::_enemyMask)
        .Field("obstacleMask", &WeaponData::_obstacleMask);
}

}  // namespace Tarnwick
