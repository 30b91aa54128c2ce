#pragma once

#include "game/buildings/DefendedTower.h"
#include "game/turrets/Archer.h"
#include "game/turrets/UpgradableTurret.h"

namespace Tarnwick {

/// Makes the defended tower on its object grow: each tier has a model of its own, more archers, and a full measure of
/// more health.
class ArcherTurret final : public UpgradableTurret {
public:
    static void Describe(TypeBuilder<ArcherTurret>& type);

    Tarnwick::DefendedTower& DefendedTower() const { return Object().Get<Tarnwick::DefendedTower>(); }

private:
    void OnStart() override;
    void OnLevelReached(const ArcherTurretData::LevelData& level) override;
    void PlaceArchers(int count, const TurretTierReferences& tier);

    Ref<SceneObject> _interactArea;
    Template<Archer> _archerPrefab;
    Ref<SceneObject> _tier0Model;

    std::vector<Ref<Archer>> _archers;
    Ref<SceneObject> _currTierObject;
};

}  // namespace Tarnwick
