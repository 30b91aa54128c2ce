#pragma once

#include "game/Game.h"

namespace Tarnwick {

class BallistaTurret;
class Brick;
class Collectable;
class EnemyBehaviour;
class GroundBomb;
class LevelController;
class SpecialWeapon;
class VendingMachine;

/// One level: its layout, how long a match on it lasts, and what appears in it.
class LevelData final : public DataAsset {
public:
    static void Describe(TypeBuilder<LevelData>& type);

    /// In seconds.
    std::uint16_t Time() const { return _time; }
    const Template<LevelController>& LevelPrefab() const { return _levelPrefab; }
    const Template<Brick>& BrickPrefab() const { return _brickPrefab; }
    const std::vector<Template<Collectable>>& PowerupsPrefabs() const { return _powerupsPrefabs; }
    const std::vector<Template<EnemyBehaviour>>& SpawnableEnemies() const { return _spawnableEnemiesPrefabs; }

    const Template<Collectable>& GetRandomCollectablePrefab() const;
    const Template<EnemyBehaviour>& GetRandomEnemyPrefab() const;

private:
    std::uint16_t _time = 60;
    Template<LevelController> _levelPrefab;
    Template<Brick> _brickPrefab;
    std::vector<Template<Collectable>> _powerupsPrefabs;
    std::vector<Template<EnemyBehaviour>> _spawnableEnemiesPrefabs;
};

/// The levels in the order in which they are played.
class AllLevelsData final : public DataAsset {
public:
    static void Describe(TypeBuilder<AllLevelsData>& type);

    const std::vector<Ref<LevelData>>& AllLevels() const { return _allLevels; }

private:
    std::vector<Ref<LevelData>> _allLevels;
};

/// What a randomised level furnishes itself with.
struct LevelCommonData final : DataAsset {
    static void Describe(TypeBuilder<LevelCommonData>& type);

    Template<Tarnwick::Brick> Brick;
    Template<BallistaTurret> Turret;
    Template<Tarnwick::VendingMachine> VendingMachine;
    Template<Tarnwick::SpecialWeapon> SpecialWeapon;
    Template<Tarnwick::GroundBomb> GroundBomb;
    Template<> EnemyCorridor;
};

}  // namespace Tarnwick
