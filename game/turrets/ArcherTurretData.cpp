/*
 * Registers the fields of tier models and turret levels, and rejects level tables that the turrets
 * could not use. The field checks look at single values and at the table being filled, while
 * OnLoad compares each level with the prefab it names.
 */
#include "game/turrets/ArcherTurretData.h"

#include "game/turrets/Archer.h"

namespace Tarnwick {

void TurretTierReferences::Describe(TypeBuilder<TurretTierReferences>& type) {
    type.Field("iZoneScale", &TurretTierReferences::_iZoneScale)
        .Field("spawnScale", &TurretTierReferences::_spawnScale)
        .Field("archerPositions", &TurretTierReferences::_archerPositions)
        .Field("progressBarPoint", &TurretTierReferences::_progressBarPoint, Required{});
}

void ArcherTurretData::LevelData::Describe(TypeBuilder<LevelData>& type) {
    // Bricks could never raise a turret to a level that costs 0: UpgradableTurret takes a brick
    // only while some are missing, and it is a landing brick that completes the price.
    type.Field("archers", &LevelData::Archers)
        .Field("bricksCost", &LevelData::BricksCost, Required{})
        .Field("health", &LevelData::Health)
        .Field("damage", &LevelData::Damage, Required{})
        .Field("attackCooldown", &LevelData::AttackCooldown)
        .Field("arrowSpeed", &LevelData::ArrowSpeed)
        .Field("range", &LevelData::Range)
        .Field("tierPrefab", &LevelData::TierPrefab)
        .Check([](const LevelData& level) { return level.BricksCost >= 1 && level.Health >= 1; },
               "bricksCost and health must be at least 1");
}

void ArcherTurretData::Describe(TypeBuilder<ArcherTurretData>& type) {
    type.Field("startHealth", &ArcherTurretData::_startHealth)
        .Field("levels", &ArcherTurretData::_levels)
        .Check([](const ArcherTurretData& data) { return !data._levels.empty(); }, "levels must not be empty");
}

void ArcherTurretData::OnLoad() {
    for (const LevelData& level : _levels) {
        // A level without a tier prefab counts as having no positions, so it passes only with no
        // archers. Two archers on two positions pass, three on two throw. ArcherTurret relies on
        // this when it looks up a position by the archer's index.
        const auto posts = level.TierPrefab ? std::ssize(level.TierPrefab.Prototype().ArcherPositions()) : 0;
        if (level.Archers > posts) throw std::invalid_argument("a level has more archers than its model has positions");
    }
}

void ArcherData::Describe(TypeBuilder<ArcherData>& type) {
    type.Field("archerPrefab", &ArcherData::archerPrefab);
}

}  // namespace Tarnwick
