#pragma once

#include "game/levels/LevelDeactivableElement.h"

namespace Tarnwick {

class CorridorSpawnPointDefiner;
struct LevelCommonData;

/// Both ends count.
struct CountRange {
    static void Describe(TypeBuilder<CountRange>& type);

    int Draw() const { return Random().Range(min, max + 1); }

    int min = 0;
    int max = 0;
};

/// The choices that a randomised level leaves open, and the making of one layout out of them. The order of the draws
/// is fixed: changing it would give every player's next level another face.
class LevelRandomizer {
public:
    using Points = std::vector<Ref<SceneObject>>;

    struct Layout {
        int corridors = 0;
        /// The candidate points that nothing was put on.
        Points itemPositions;
    };

    static void Describe(TypeBuilder<LevelRandomizer>& type);
    /// The children of an object; none without one.
    static Points PointsUnder(Ref<SceneObject> root);

    /// Draws from the shared generator as it stands. Call it once.
    Layout Furnish(const LevelCommonData& common, SceneObject& collectablesRoot);

    /// The places where a layout may open a corridor, each with the points beside it where a turret may then stand.
    const std::vector<Ref<CorridorSpawnPointDefiner>>& CorridorSites() const { return _corridorsDefs; }
    /// The places where a layout may stand a turret besides those beside a corridor.
    Points TurretPoints() const { return PointsUnder(_turretsPointsRoot); }

private:
    int DeactivateElements(Layout& layout);
    void PlaceAxe(const LevelCommonData& common, int deactivated, SceneObject& collectablesRoot) const;
    void OpenCorridors(const LevelCommonData& common, Layout& layout, Points& turretPoints, Points& bombPoints);
    void PlaceVendingMachine(const LevelCommonData& common, Layout& layout) const;

    std::vector<Ref<CorridorSpawnPointDefiner>> _corridorsDefs;
    CountRange _corridorsCount;
    CountRange _turretsCount;
    CountRange _groundBombCount;
    CountRange _deactivations;
    Ref<SceneObject> _turretsPointsRoot;
    Ref<SceneObject> _groundBombPointsRoot;
    Ref<SceneObject> _vendingMachinePointsRoot;
    Ref<SceneObject> _axePointsRoot;
    float _vendingMachineChance = 0.f;
    float _axeChance = 0.f;
    std::vector<Ref<LevelDeactivableElement>> _deactivables;
};

}  // namespace Tarnwick
