/*
 * Spawns enemies against a budget of points and keeps that budget in step with their deaths.
 * SpawnLoop compares the points alive with the level's minimum and buys a group when they fall
 * short; Spawn places each enemy, lists it and adds its cost. OnEnemyDied undoes all of this when
 * the enemy's death event comes. The level controller must be set before anything is spawned,
 * which StartSpawningEnemies does ahead of its loop.
 */
#include "game/enemies/EnemyManager.h"

#include "foundation/utilities/ListExtensions.h"
#include "game/core/GameManager.h"
#include "game/enemies/EnemyBehaviour.h"
#include "game/levels/LevelController.h"
#include "game/stats/PlayerStatsData.h"
#include "game/utilities/CustomUpdateCaller.h"

namespace Tarnwick {
namespace {

constexpr float FirstEnemyDelay = 0.3f;

}  // namespace

void EnemyManager::OnCreate() {
    SingletonBehaviour::OnCreate();
    _customUpdateCaller = Object().Get<CustomUpdateCaller>();
}

void EnemyManager::OnEnable() {
    PlayerStatsData& stats = GameManager::Instance()->StatsData();
    // Read at once as well as on each level-up, so that levels gained before this was enabled
    // count too.
    _coinChance.SetNewChance(stats.CoinsChances());
    ListenWhileEnabled(stats.StatLeveledUp, [this, &stats](StatType type) {
        if (type == StatType::Coins) _coinChance.SetNewChance(stats.CoinsChances());
    });
}

void EnemyManager::StartSpawningEnemies(LevelController& levelController) {
    _levelController = levelController;
    // Restarted and not just started, so that a second call does not leave two loops spawning side
    // by side.
    RestartRoutine(_spawnLoop, SpawnLoop());
}

Routine EnemyManager::SpawnLoop() {
    co_await Seconds(FirstEnemyDelay);
    SpawnRandomEnemy();
    // Each check is shifted from a regular grid, so the shifts do not add up.
    for (float shift = 0.f;;) {
        const float previousShift = std::exchange(shift, _levelController->GetRandomEnemyTimeVariation());
        // With a tick of 5 and shifts of 1 and then -0.5, the waits are 6 and 3.5 seconds. The
        // second check thus falls at 9.5, half a second off the grid's 10.
        co_await Seconds(_levelController->EnemySpawnTickTime() + shift - previousShift);
        const int deficit = _levelController->CurrEnemyMinPoints() - _spawnedPoints;
        const int maxCost = _levelController->MaxEnemyGroupCost();
        // The upper bound is exclusive, hence the + 1. With a maximum of 5, a deficit of 2 gives a
        // budget from 2 to 5, and a deficit of 8 gives exactly 5, leaving the rest to later ticks.
        if (deficit > 0) SpawnRandomEnemyGroup(Random().Range(std::min(maxCost, deficit), maxCost + 1));
    }
}

void EnemyManager::SpawnRandomEnemy() {
    Spawn(_levelController->Data().GetRandomEnemyPrefab());
}

void EnemyManager::SpawnRandomEnemyGroup(int totalGroupCost) {
    // A copy, since candidates are struck from it below.
    auto candidates = _levelController->Data().SpawnableEnemies();
    for (int budget = totalGroupCost; budget > 0 && !candidates.empty();) {
        const auto candidate = candidates.begin() + ListExtensions::RandomIndex(candidates);
        const int cost = candidate->Prototype().Data().Cost();
        if (cost > budget) {
            // The budget only shrinks, so what is too dear now stays too dear for this group. With
            // costs 3 and 2 and a budget of 5, buying the 3 leaves 2; a second pick of the 3
            // strikes it out, and the 2 uses up the rest.
            candidates.erase(candidate);
        } else {
            Spawn(*candidate);
            budget -= cost;
        }
    }
}

void EnemyManager::Spawn(const Template<EnemyBehaviour>& prefab) {
    const LevelController& level = *_levelController;
    const float insideChance = level.EnemySpawnInsideChance();
    // The first test matters because a draw of exactly 0 would pass the second even when the
    // chance is 0.
    const bool wantsToRise = insideChance > 0.f && Random().Range(0.f, 1.f) <= insideChance;
    const Ref<SceneObject> grave = wantsToRise ? level.GetRandomFreePosition() : nullptr;
    // One that was to rise when every free place is taken comes in at the edge instead: there is nowhere to rise,
    // and the group it belongs to is still spent in full.
    const SceneObject& point = grave ? *grave : *ListExtensions::RandomElement(level.EnemySpawnPoints());

    EnemyBehaviour& enemy = prefab.Instantiate(point.Position(), point.Rotation());
    AddEnemy(enemy);
    _spawnedPoints += enemy.Data().Cost();
    // Must come before the enemy's first frame, as WalkingEnemy decides in OnStart whether to wait
    // or to set off.
    if (grave) enemy.MarkRisingFromGround();
    _customUpdateCaller->AddUpdater(enemy.Object().Find<ICustomUpdate>());
}

void EnemyManager::AddEnemy(EnemyBehaviour& enemy) {
    _spawnedEnemies.emplace_back(enemy);
    enemy.OnDeathEvent.Subscribe(this, &EnemyManager::OnEnemyDied);
}

void EnemyManager::OnEnemyDied(EnemyBehaviour& enemy) {
    _spawnedPoints -= enemy.Data().Cost();
    std::erase(_spawnedEnemies, Ref(enemy));
    // Works only while the object still exists, which holds because OnDeath raises its event
    // before destroying it.
    _customUpdateCaller->RemoveUpdater(enemy.Object().Find<ICustomUpdate>());
}

void EnemyManager::KillAllEnemies(KillOptions options) {
    const bool paysAtOnce = options.spawnCoins && options.giveCoinsAtOnce;
    int coins = 0;
    // Over a copy, since each death takes its enemy off the list: the others stay listed while it is handled.
    for (const auto enemies = _spawnedEnemies; const auto& enemy : enemies) {
        if (!enemy) continue;
        if (paysAtOnce) coins += enemy->GetRandomCoinsAmountOnDeath();
        // When the coins are paid at once, none are dropped as well, or each enemy would pay
        // twice.
        enemy->Kill(options.spawnCoins && !paysAtOnce, !options.quietMode, !options.silentMode);
    }
    if (paysAtOnce) GameManager::Instance()->Inventory().AddCoins(coins, false);
    _spawnedPoints = 0;
}

}  // namespace Tarnwick
