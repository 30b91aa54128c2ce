/*
 * Furnishes a level at random: it takes out some elements, opens corridors, and may place an axe,
 * turrets, bombs and a vending machine. Furnish runs the steps in a fixed order and gathers in a
 * Layout the number of corridors and the positions left over for items. The draws share one
 * generator, so a seed gives the same layout only while their number and order stay the same.
 */
#include "game/levels/LevelRandomizer.h"

#include "engine/physics/Collider.h"
#include "foundation/utilities/ListExtensions.h"
#include "game/levels/LevelData.h"
#include "game/props/GroundBomb.h"
#include "game/props/Powerups.h"
#include "game/props/VendingMachine.h"
#include "game/turrets/BallistaTurret.h"
#include "game/turrets/CorridorSpawnPointDefiner.h"

namespace Tarnwick {
namespace {

using Points = LevelRandomizer::Points;

void Append(Points& points, const Points& more) {
    points.insert(points.end(), more.begin(), more.end());
}

/// A certainty uses up no draw.
bool Happens(float chance) {
    // Other chances use one up, even a chance of 0.
    return chance == 1.f || Random().Range(0.f, 1.f) < chance;
}

/// Puts a copy on each of `count` random points and leaves the others to the items.
template <class T>
void PlaceOnSome(const Template<T>& prefab, int count, Points points, Points& itemPositions) {
    // The points are a copy, so the caller's order is kept. With a count of 3 and 5 points, 3 get
    // a copy and 2 go to the items; a count above 5 fills all five and drops the rest.
    ListExtensions::Shuffle(points);
    for (const auto& point : points) {
        if (count-- > 0) {
            prefab.Instantiate(*point);
        } else {
            itemPositions.push_back(point);
        }
    }
}

}  // namespace

void CountRange::Describe(TypeBuilder<CountRange>& type) {
    type.Field("min", &CountRange::min)
        .Field("max", &CountRange::max)
        .Check([](const CountRange& self) { return 0 <= self.min && self.min <= self.max && self.max <= 1000; },
               "expected [min, max], from 0 to 1000");
}

// DeactivateElements takes the drawn count from the front of _deactivables, so the greatest count
// must not exceed its size. Corridors need no such check, as OpenCorridors cuts the count down.
void LevelRandomizer::Describe(TypeBuilder<LevelRandomizer>& type) {
    type.Field("corridorsDefs", &LevelRandomizer::_corridorsDefs)
        .Field("corridorsCount", &LevelRandomizer::_corridorsCount)
        .Field("turretsCount", &LevelRandomizer::_turretsCount)
        .Field("groundBombCount", &LevelRandomizer::_groundBombCount)
        .Field("deactivations", &LevelRandomizer::_deactivations)
        .Field("turretsPointsRoot", &LevelRandomizer::_turretsPointsRoot)
        .Field("groundBombPointsRoot", &LevelRandomizer::_groundBombPointsRoot)
        .Field("vendingMachinePointsRoot", &LevelRandomizer::_vendingMachinePointsRoot)
        .Field("axePointsRoot", &LevelRandomizer::_axePointsRoot)
        .Field("vendingMachineChance", &LevelRandomizer::_vendingMachineChance)
        .Field("axeChance", &LevelRandomizer::_axeChance)
        .Field("deactivables", &LevelRandomizer::_deactivables)
        .Check([](const LevelRandomizer& self) { return self._deactivations.max <= std::ssize(self._deactivables); },
               "there are more deactivations than deactivables");
}

// Lists the direct children only. An unset root gives an empty list, so the randomiser's roots may
// be left out.
Points LevelRandomizer::PointsUnder(Ref<SceneObject> root) {
    return root ? Points(root->Children().begin(), root->Children().end()) : Points();
}

LevelRandomizer::Layout LevelRandomizer::Furnish(const LevelCommonData& common, SceneObject& collectablesRoot) {
    Layout layout;
    PlaceAxe(common, DeactivateElements(layout), collectablesRoot);
    Points turretPoints = PointsUnder(_turretsPointsRoot);
    Points bombPoints = PointsUnder(_groundBombPointsRoot);
    OpenCorridors(common, layout, turretPoints, bombPoints);
    // Corridors are opened first because they add turret points and set the least count of turrets
    // to try for: 5 corridors ask for 5 / 2 = 2, even if the draw gives 0 or 1.
    PlaceOnSome(common.Turret, std::max(_turretsCount.Draw(), layout.corridors / 2), turretPoints,
                layout.itemPositions);
    PlaceOnSome(common.GroundBomb, _groundBombCount.Draw(), bombPoints, layout.itemPositions);
    PlaceVendingMachine(common, layout);
    return layout;
}

int LevelRandomizer::DeactivateElements(Layout& layout) {
    const int count = _deactivations.Draw();
    ListExtensions::Shuffle(_deactivables);
    for (const auto& element : std::span(_deactivables).first(count)) {
        element->Deactivate();
        Append(layout.itemPositions, element->FreePositionsOnDeactivated());
    }
    return count;
}

void LevelRandomizer::PlaceAxe(const LevelCommonData& common, int deactivated, SceneObject& collectablesRoot) const {
    Points points = PointsUnder(_axePointsRoot);
    if (!Happens(_axeChance) || points.empty()) return;
    // DeactivateElements has shuffled the list and taken out the first ones, so the rest still
    // stand, and only those offer their axe points.
    for (const auto& standing : std::span(_deactivables).subspan(deactivated)) Append(points, standing->AxePoints());
    const SceneObject& point = *ListExtensions::RandomElement(points);
    common.SpecialWeapon.Instantiate(point.Position(), point.Rotation(), &collectablesRoot);
}

void LevelRandomizer::OpenCorridors(const LevelCommonData& common, Layout& layout, Points& turretPoints,
                                    Points& bombPoints) {
    layout.corridors = std::min(static_cast<int>(_corridorsDefs.size()), _corridorsCount.Draw());
    ListExtensions::Shuffle(_corridorsDefs);
    for (const auto& corridor : std::span(_corridorsDefs).first(layout.corridors)) {
        common.EnemyCorridor.Instantiate(*corridor->CorridorSpawnPoint);
        // The palisade that closes the place is drawn by the collider's own object, and would stand in the
        // corridor's wall if only the collider went.
        if (corridor->ForbiddenAreaNoCorridor) corridor->ForbiddenAreaNoCorridor->Object().SetActive(false);
        // Each open corridor offers one of its turret points at most, so its own list never yields
        // two turrets.
        if (!corridor->TurretPoints.empty())
            turretPoints.push_back(ListExtensions::RandomElement(corridor->TurretPoints));
        if (corridor->BombPoint) bombPoints.push_back(corridor->BombPoint);
    }
}

void LevelRandomizer::PlaceVendingMachine(const LevelCommonData& common, Layout& layout) const {
    Points points = PointsUnder(_vendingMachinePointsRoot);
    // A chance of 0 is caught before Happens and so uses up no draw.
    if (_vendingMachineChance <= 0.f || !Happens(_vendingMachineChance) || points.empty()) return;
    const auto chosen = points.begin() + ListExtensions::RandomIndex(points);
    common.VendingMachine.Instantiate(**chosen);
    // Erasing invalidates the iterator, so the machine is placed first. Of 3 points, the 2 not
    // chosen go to the items.
    points.erase(chosen);
    Append(layout.itemPositions, points);
}

}  // namespace Tarnwick
