/*
 * Registers the fields of the level assets and draws random templates from a level's lists. The
 * checks keep the list of enemies and the list of levels from being empty; the power-ups have no
 * such check.
 */
#include "game/levels/LevelData.h"

#include "foundation/utilities/ListExtensions.h"
#include "game/bricks/Brick.h"
#include "game/enemies/EnemyBehaviour.h"
#include "game/levels/LevelController.h"
#include "game/props/GroundBomb.h"
#include "game/props/Powerups.h"
#include "game/props/VendingMachine.h"
#include "game/turrets/BallistaTurret.h"

namespace Tarnwick {

void LevelData::Describe(TypeBuilder<LevelData>& type) {
    type.Field("time", &LevelData::_time)
        .Field("levelPrefab", &LevelData::_levelPrefab, Required{})
        .Field("brickPrefab", &LevelData::_brickPrefab, Required{})
        .Field("powerupsPrefabs", &LevelData::_powerupsPrefabs)
        .Field("spawnableEnemiesPrefabs", &LevelData::_spawnableEnemiesPrefabs)
        .Check([](const LevelData& self) { return !self._spawnableEnemiesPrefabs.empty(); },
               "needs at least one enemy");
}

// A level may have no power-ups, so a caller must look at PowerupsPrefabs first, as StartSpawning
// does. The result is a reference to a template, not a new object.
const Template<Collectable>& LevelData::GetRandomCollectablePrefab() const {
    return ListExtensions::RandomElement(_powerupsPrefabs);
}

// The check in Describe ensures that there is an enemy to draw.
const Template<EnemyBehaviour>& LevelData::GetRandomEnemyPrefab() const {
    return ListExtensions::RandomElement(_spawnableEnemiesPrefabs);
}

void AllLevelsData::Describe(TypeBuilder<AllLevelsData>& type) {
    type.Field("allLevels", &AllLevelsData::_allLevels)
        .Check([](const AllLevelsData& self) { return !self._allLevels.empty(); }, "needs at least one level");
}

// All of them are required, though a layout may do without some: which are needed is known only
// once Furnish has made its draws.
void LevelCommonData::Describe(TypeBuilder<LevelCommonData>& type) {
    type.Field("brickPrefab", &LevelCommonData::Brick, Required{})
        .Field("turretPrefab", &LevelCommonData::Turret, Required{})
        .Field("vendingMachinePrefab", &LevelCommonData::VendingMachine, Required{})
        .Field("specialWeaponPrefab", &LevelCommonData::SpecialWeapon, Required{})
        .Field("groundBombPrefab", &LevelCommonData::GroundBomb, Required{})
        .Field("enemyCorridorPrefab", &LevelCommonData::EnemyCorridor, Required{});
}

}  // namespace Tarnwick
