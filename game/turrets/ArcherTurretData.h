#pragma once

#include "game/Game.h"

namespace Tarnwick {

class Archer;

/// The root of one tier's model, and the places on it.
class TurretTierReferences final : public Component {
public:
    static void Describe(TypeBuilder<TurretTierReferences>& type);

    float IZoneScale() const { return _iZoneScale; }
    /// The scale that the model grows from.
    Vec3 SpawnScale() const { return _spawnScale; }
    const std::vector<Ref<SceneObject>>& ArcherPositions() const { return _archerPositions; }
    SceneObject& ProgressBarPoint() const { return *_progressBarPoint; }

private:
    float _iZoneScale = 1.f;
    Vec3 _spawnScale{1.f};
    std::vector<Ref<SceneObject>> _archerPositions;
    Ref<SceneObject> _progressBarPoint;
};

/// The price and the strength of each level of the tower or of a ballista.
class ArcherTurretData final : public DataAsset {
public:
    struct LevelData {
        static void Describe(TypeBuilder<LevelData>& type);

        int Archers = 0;
        /// To reach this level from the one before.
        int BricksCost = 1;
        int Health = 1;
        int Damage = 0;
        float AttackCooldown = 1.f;
        float ArrowSpeed = 10.f;
        float Range = 5.f;
        Template<TurretTierReferences> TierPrefab;
    };

    static void Describe(TypeBuilder<ArcherTurretData>& type);

    /// The tower's health before its first level.
    int StartHealth() const { return _startHealth; }
    const std::vector<LevelData>& Levels() const { return _levels; }
    const LevelData& DataByLevel(int level) const { return _levels.at(level); }
    bool IsFinalLevel(int level) const { return level == std::ssize(_levels) - 1; }

private:
    void OnLoad() override;

    int _startHealth = 100;
    std::vector<LevelData> _levels;
};

struct ArcherData final : DataAsset {
    static void Describe(TypeBuilder<ArcherData>& type);

    Template<Archer> archerPrefab;
};

}  // namespace Tarnwick
