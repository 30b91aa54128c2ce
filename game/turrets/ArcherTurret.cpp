/*
 * Rebuilds the tower for each level reached: the old tier model is destroyed, a new one is
 * instantiated, and the points on it place the progress bar and the archers. The archers are kept
 * from level to level and only added to, while the model is replaced. They stay deactivated while
 * the new model grows and are activated when its tween completes.
 */
#include "game/turrets/ArcherTurret.h"

#include "game/hud/widgets/UILevelCountdownProgressBar.h"

namespace Tarnwick {

namespace {

constexpr float GrowSeconds = 0.4f;

}  // namespace

void ArcherTurret::Describe(TypeBuilder<ArcherTurret>& type) {
    type.Base<UpgradableTurret>()
        .Field("interactArea", &ArcherTurret::_interactArea, Required{})
        .Field("archerPrefab", &ArcherTurret::_archerPrefab, Required{})
        .Field("tier0Model", &ArcherTurret::_tier0Model, Required{});
}

void ArcherTurret::OnStart() {
    DefendedTower().SetNewMaxHealth(_data->StartHealth());
    _buildProgressBar->SetResourceAmount(CurrentBrickCost(), false);
}

// At the first level _currTierObject is still null, so the tier 0 model is the one destroyed.
void ArcherTurret::OnLevelReached(const ArcherTurretData::LevelData& level) {
    (_currTierObject ? _currTierObject : _tier0Model)->Destroy();
    const TurretTierReferences& tier = level.TierPrefab.Instantiate(Object());
    _currTierObject = tier.Object();
    _buildProgressBar->Object().SetPosition(tier.ProgressBarPoint().Position());
    InteractZone().Object().SetLocalScale(tier.IZoneScale());
    _interactArea->SetLocalScale(tier.IZoneScale());
    PlaceArchers(level.Archers, tier);

    // The model starts from the tier's spawn scale and ends at 1, whatever scale the prefab had.
    _currTierObject->SetLocalScale(tier.SpawnScale());
    Tweens::Scale(*_currTierObject, 1.f, GrowSeconds).SetEase(Ease::OutBack).EndWith(this).OnComplete([this] {
        for (const auto& archer : _archers) archer->Activate();
    });

    DefendedTower().SetNewMaxHealth(level.Health);
    DefendedTower().SetHealth(level.Health);
    if (IsMaxed()) InteractZone().Object().SetActive(false);
}

void ArcherTurret::PlaceArchers(int count, const TurretTierReferences& tier) {
    while (std::ssize(_archers) < count) _archers.emplace_back(_archerPrefab.Instantiate(Object()));
    for (std::size_t i = 0; i < _archers.size(); ++i) {
        // AdvanceLevel has already raised the level, so this equips old and new archers alike for
        // the one just reached.
        _archers[i]->SetLevel(CurrentLevel());
        _archers[i]->Object().SetPosition(tier.ArcherPositions().at(i)->Position());
        _archers[i]->Deactivate();
    }
}

}  // namespace Tarnwick
