/*
 * Passes the types to the registry as template arguments, in four calls: boot and managers,
 * levels, terrain, tutorials. The list is written out by hand, so a type added beside these is not
 * registered here until it is named.
 */
#include "game/core/FlowTypes.h"

#include "game/core/GameManager.h"
#include "game/core/InitializationLoader.h"
#include "game/enemies/EnemyManager.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelManager.h"
#include "game/levels/terrain/Terrain.h"
#include "game/match/MatchManager.h"
#include "game/tutorials/FirstLevelTutorialController.h"
#include "game/tutorials/SecondTutorialController.h"

namespace Tarnwick {

void RegisterFlowTypes() {
    Types::Register<InitializationLoader, GameManager, Inventory, MatchManager, EnemyManager>();
    Types::Register<LevelData, AllLevelsData, LevelCommonData, LevelManager, LevelController,
                    LevelDeactivableElement>();
    Types::Register<Terrain, TileSet>();
    Types::Register<FirstLevelTutorialController, SecondTutorialController>();
}

}  // namespace Tarnwick
