#pragma once

#include "foundation/core/SingletonBehaviour.h"
#include "game/Game.h"
#include "game/enemies/CoinChance.h"

namespace Tarnwick {

class CustomUpdateCaller;
class EnemyBehaviour;
class LevelController;

/// Brings enemies into a match and keeps the list of those that live. The level says how many enemy points should be
/// alive at each point of the match; whenever fewer are, a group is bought to make up for it.
class EnemyManager final : public SingletonBehaviour<EnemyManager> {
public:
    struct KillOptions {
        bool quietMode = false;   ///< No death effects.
        bool silentMode = false;  ///< No death sounds.
        bool spawnCoins = false;
        bool giveCoinsAtOnce = false;  ///< The coins go straight into the wallet instead of falling to the ground.
    };

    /// In order of spawning.
    const std::vector<Ref<EnemyBehaviour>>& SpawnedEnemies() const { return _spawnedEnemies; }
    bool HasSpawnedEnemies() const { return !_spawnedEnemies.empty(); }
    const Tarnwick::CoinChance& CoinChance() const { return _coinChance; }

    void StartSpawningEnemies(LevelController& levelController);
    /// The living stay.
    void StopSpawningEnemies() { _spawnLoop.Stop(); }
    void KillAllEnemies(KillOptions options);

    void AddEnemy(EnemyBehaviour& enemy);
    void SpawnRandomEnemy();
    void SpawnRandomEnemyGroup(int totalGroupCost);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnEnemyDied(EnemyBehaviour& enemy);
    Routine SpawnLoop();
    void Spawn(const Template<EnemyBehaviour>& prefab);

    std::vector<Ref<EnemyBehaviour>> _spawnedEnemies;
    Ref<LevelController> _levelController;
    Ref<CustomUpdateCaller> _customUpdateCaller;
    RoutineHandle _spawnLoop;
    Tarnwick::CoinChance _coinChance;
    int _spawnedPoints = 0;
};

}  // namespace Tarnwick
