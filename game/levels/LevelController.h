#pragma once

#include "game/levels/LevelData.h"
#include "game/levels/LevelRandomizer.h"

namespace Tarnwick {

class AbstractBuilding;
class DefendedTower;

/// The root of a level: its tuning, its places, and the bricks and power-ups that appear during a match. It is set up
/// once, plays one match, and is destroyed whole. Every item position is either free or holds the one item whose id
/// is its index.
class LevelController final : public Component, public LevelRandomizer {
public:
    /// Item positions that bricks leave to power-ups.
    static constexpr int MIN_FREE_POSITIONS_ALWAYS_FREE = 4;

    static void Describe(TypeBuilder<LevelController>& type);

    void SetupLevel(LevelData& levelData, int levelNumber);
    void FindLevelReferences();

    /// A tutorial level spawns nothing until its script has called `EndTutorialPhase`.
    void StartLevel();
    void EndTutorialPhase();
    void StopLevel();

    const LevelData& Data() const { return *_data; }
    SceneObject& SpawnPoint() const { return *_spawnPoint; }
    const Points& ItemPositions() const { return _itemPositions; }
    const Points& EnemySpawnPoints() const { return _enemySpawnPoints; }
    /// Empty in a level that is only to be survived.
    Ref<Tarnwick::DefendedTower> DefendedTower() const { return _defendedTower; }
    const std::vector<Ref<AbstractBuilding>>& Buildings() const { return _buildings; }
    const std::vector<Ref<Brick>>& BricksOnFloor() const { return _bricksOnFloor; }
    int MaxBricksSpawnable() const { return _maxBricksSpawnable; }
    bool IsMapFullOfItems() const { return _freePositions.empty(); }
    bool IsTutorial() const { return _isTutorial; }
    /// Its layout, drawn from the level number, is one of those that its choices allow.
    bool IsRandomized() const { return _isRandomized; }
    int MaxTurretLevel() const { return _maxTurretLevel; }

    float EnemySpawnTickTime() const { return _enemySpawnTickTime; }
    float GetRandomEnemyTimeVariation() const;
    int MaxEnemyGroupCost() const { return _maxEnemyGroupCost; }
    const std::vector<int>& MinPointsTimeline() const { return _minPointsTimeline; }
    /// The enemy points that should be alive at this point of the match.
    int CurrEnemyMinPoints() const;
    float EnemySpawnInsideChance() const { return _enemySpawnInsideChance; }
    /// The position stays free. Empty when none is.
    Ref<SceneObject> GetRandomFreePosition() const;

    Event<> TutorialPhaseEndedEvent;

private:
    void RandomizeLevel(int seed);
    void StartSpawning();
    Routine SpawnBricks();
    Routine SpawnPowerups();
    void SpawnRandomBrick();
    void SpawnRandomPowerup();
    void OnBrickPickedUp(Brick& brick);
    void OnPowerupPickedUp(Collectable& powerup);

    Ref<SceneObject> _spawnPoint;
    float _spawnBrickTick = 2.f;
    int _maxBricksSpawnable = 0;
    int _startingBricksSpawned = 2;
    Ref<SceneObject> _collectablesRoot;
    Ref<SceneObject> _collectablesSpawnPointsRoot;
    float _spawnPowerUpTick = 10.f;
    int _maxPowerupsSpawnable = 3;
    float _enemySpawnTickTime = 3.f;
    float _enemySpawnTickTimeVariation = 1.f;
    int _maxEnemyGroupCost = 4;
    std::vector<int> _minPointsTimeline{1, 6, 12};
    float _enemySpawnInsideChance = 0.2f;
    int _maxTurretLevel = 4;
    bool _isTutorial = false;
    bool _isRandomized = false;
    float _brickTickDecreasePerCorridor = 0.3f;
    float _enemyTickDecreasePerCorridor = 0.3f;

    Ref<LevelData> _data;
    Points _enemySpawnPoints;
    std::vector<Ref<AbstractBuilding>> _buildings;
    Ref<Tarnwick::DefendedTower> _defendedTower;
    Points _itemPositions;
    std::vector<int> _freePositions;
    std::vector<Ref<Brick>> _bricksOnFloor;
    std::vector<Ref<Collectable>> _powerupsOnFloor;
    bool _isMatchGoing = false;
    bool _isInTutorialPhase = false;
};

}  // namespace Tarnwick
