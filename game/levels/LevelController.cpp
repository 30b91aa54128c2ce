/*
 * Prepares a level for its one match and answers questions about its state. SetupLevel gathers the
 * item positions, lets a randomised level furnish itself, and only then looks up what stands in
 * the level and builds the navigation mesh. _itemPositions and _freePositions work as a pair: the
 * second holds indices into the first, so the order of the first must not change once the second
 * is filled.
 */
#include "game/levels/LevelController.h"

#include <numeric>

#include "engine/navigation/NavMeshSurface.h"
#include "foundation/utilities/ListExtensions.h"
#include "foundation/utilities/SceneObjectExtensions.h"
#include "game/buildings/DefendedTower.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/match/MatchManager.h"
#include "game/player/PlayerController.h"
#include "game/utilities/Tags.h"

namespace Tarnwick {

// The base brings in the randomiser's fields. CurrEnemyMinPoints needs a timeline with at least
// one entry, since it clamps to the last index.
void LevelController::Describe(TypeBuilder<LevelController>& type) {
    type.Base<LevelRandomizer>()
        .Field("spawnPoint", &LevelController::_spawnPoint, Required{})
        .Field("spawnBrickTick", &LevelController::_spawnBrickTick)
        .Field("maxBricksSpawnable", &LevelController::_maxBricksSpawnable)
        .Field("startingBricksSpawned", &LevelController::_startingBricksSpawned)
        .Field("collectablesRoot", &LevelController::_collectablesRoot, Required{})
        .Field("collectablesSpawnPointsRoot", &LevelController::_collectablesSpawnPointsRoot, Required{})
        .Field("spawnPowerUpTick", &LevelController::_spawnPowerUpTick)
        .Field("maxPowerupsSpawnable", &LevelController::_maxPowerupsSpawnable)
        .Field("enemySpawnTickTime", &LevelController::_enemySpawnTickTime)
        .Field("enemySpawnTickTimeVariation", &LevelController::_enemySpawnTickTimeVariation)
        .Field("maxEnemyGroupCost", &LevelController::_maxEnemyGroupCost)
        .Field("minPointsTimeline", &LevelController::_minPointsTimeline)
        .Field("enemySpawnInsideChance", &LevelController::_enemySpawnInsideChance)
        .Field("maxTurretLevel", &LevelController::_maxTurretLevel)
        .Field("isTutorial", &LevelController::_isTutorial)
        .Field("isRandomized", &LevelController::_isRandomized)
        .Field("brickTickDecreasePerCorridor", &LevelController::_brickTickDecreasePerCorridor)
        .Field("enemyTickDecreasePerCorridor", &LevelController::_enemyTickDecreasePerCorridor)
        .Check([](const LevelController& self) { return self._spawnBrickTick >= 0.1f; },
               "spawnBrickTick must be at least 0.1")
        .Check([](const LevelController& self) { return !self._minPointsTimeline.empty(); },
               "minPointsTimeline is empty");
}

void LevelController::SetupLevel(LevelData& levelData, int levelNumber) {
    _data = levelData;
    _itemPositions = PointsUnder(_collectablesSpawnPointsRoot);
    if (_isRandomized) RandomizeLevel(levelNumber);
    // No template stores its references beforehand, so a level that is not randomised must find them too, or it
    // would have no spawn points, tower or buildings.
    FindLevelReferences();
    // Must come after RandomizeLevel, which appends positions. Ten positions give the indices 0 to
    // 9 and a brick limit of at most 10 - 4 = 6. With 3 positions the limit is -1, and
    // SpawnRandomBrick places none.
    _freePositions.resize(_itemPositions.size());
    std::iota(_freePositions.begin(), _freePositions.end(), 0);
    _maxBricksSpawnable =
        std::min(_maxBricksSpawnable, static_cast<int>(_freePositions.size()) - MIN_FREE_POSITIONS_ALWAYS_FREE);
    // Built once the furniture is in place and the left-out elements are switched off.
    Object().Get<NavMeshSurface>().BuildNavMesh();
    for (const auto& enemy : levelData.SpawnableEnemies()) enemy.Preload();

    PlayerController& player = GameManager::Instance()->Player();
    player.ResetState();
    player.ResetToPosition(_spawnPoint->Position());
}

void LevelController::RandomizeLevel(int seed) {
    // Replaces the seed left by PickLevel, which is the place in the list, so a level that comes
    // round again under a new number can be laid out differently.
    Random().Seed(seed);
    const Layout layout = Furnish(LevelManager::Instance()->CommonData(), *_collectablesRoot);
    _itemPositions.insert(_itemPositions.end(), layout.itemPositions.begin(), layout.itemPositions.end());
    // One corridor leaves the ticks as they are. Three take off 2 * 0.3 by default, so a brick
    // tick of 2 becomes 1.4; no corridor adds 0.3. The fields themselves change, so a second run
    // would shift them again.
    _spawnBrickTick -= _brickTickDecreasePerCorridor * static_cast<float>(layout.corridors - 1);
    _enemySpawnTickTime -= _enemyTickDecreasePerCorridor * static_cast<float>(layout.corridors - 1);
    // A level number always has the same layout, but not always the same match.
    Random().Seed(std::chrono::floor<std::chrono::milliseconds>(Time::WallClock().time_since_epoch()).count() % 1000);
}

// Lists the spawn points and buildings afresh, so it can be called again. Only the first tower
// found counts, and buildings that are switched off are left out.
void LevelController::FindLevelReferences() {
    _enemySpawnPoints = SceneObjectExtensions::FindTagInChildren(Object(), Tags::EnemySpawnPoint);
    const Points towers = SceneObjectExtensions::FindTagInChildren(Object(), Tags::DefendedTower);
    if (!towers.empty()) _defendedTower = towers.front()->Get<Tarnwick::DefendedTower>();
    _buildings.clear();
    for (AbstractBuilding* building : Object().FindAllInChildren<AbstractBuilding>()) {
        if (building->IsActiveAndEnabled()) _buildings.emplace_back(building);
    }
}

float LevelController::GetRandomEnemyTimeVariation() const {
    return Random().Range(-_enemySpawnTickTimeVariation, _enemySpawnTickTimeVariation);
}

int LevelController::CurrEnemyMinPoints() const {
    const int entries = static_cast<int>(_minPointsTimeline.size());
    const float progress = MatchManager::Instance()->TimerPercentageProgress();
    // With the three default entries a progress of 1 gives 3, which the clamp brings back to 2,
    // the last index.
    return _minPointsTimeline[std::clamp(ToInt(progress * static_cast<float>(entries)), 0, entries - 1)];
}

Ref<SceneObject> LevelController::GetRandomFreePosition() const {
    return IsMapFullOfItems() ? nullptr : _itemPositions[ListExtensions::RandomElement(_freePositions)];
}

}  // namespace Tarnwick
