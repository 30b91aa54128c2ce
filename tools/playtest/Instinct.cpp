/*
 * Turns the state of a match into a direction to run in, afresh at each call. `Direction` brings
 * the level, the pathfinder and the hero's position up to date, and the other methods rely on that
 * having happened. `Choose` then picks an aim, which waits in a queue until its reaction time is
 * over, and `Steer` heads for the last aim that came due. `Fight`, `Delivery` and `PickUp` gather
 * candidates and leave the choice to `Nearest`, which compares walking distances.
 */
#include "tools/playtest/Instinct.h"

#include "engine/rendering/MeshRenderer.h"
#include "game/bricks/Brick.h"
#include "game/buildings/BuildableWall.h"
#include "game/buildings/BuildingBridge.h"
#include "game/core/GameManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/prisoners/Prisoner.h"
#include "game/props/Collectable.h"
#include "game/props/GroundBomb.h"
#include "game/props/VendingMachine.h"
#include "game/turrets/ArcherTurret.h"
#include "tools/playtest/Sight.h"

namespace Tarnwick::Playtest {
namespace {

/// An enemy this near has reached the hero, and only then does a newcomer turn to fight it, unless it is shown one.
constexpr float ArmsLength = 2.5f;
/// How late a newcomer acts on what happens, in seconds.
constexpr float ReactionMin = 0.3f;
constexpr float ReactionMax = 0.5f;
// In degrees, to either side. Without this bound a run of pushes of 12 would build up towards 40,
// where 0.7 * 40 + 12 stays at 40.
constexpr float LargestError = 25.f;
/// Paths are sought to this many of the aims that look nearest.
constexpr std::size_t Glances = 4;

/// Stands there while the zone has the hero.
std::function<bool()> InZone(PlayerInteractionZone& zone) {
    // Holds a `Ref` and tests it, because the aim may wait in the queue and be asked about after
    // the zone is gone.
    return [zone = Ref<PlayerInteractionZone>(zone)] { return zone && zone->IsPlayerInArea(); };
}

/// A newcomer goes where a lesson's arrow points, however far.
bool IsPointedAt(SceneObject& object) {
    bool isPointedAt = false;
    object.ForEachInTree([&](SceneObject& part) {
        const auto* renderer = part.Find<MeshRenderer>();
        isPointedAt = isPointedAt || (part.IsActive() && renderer && renderer->IsActiveAndEnabled() &&
                                      renderer->GetModel() && renderer->GetModel()->Name() == "Pointer");
    });
    return isPointedAt;
}

}  // namespace

Vec3 Instinct::Direction() {
    // Aims still waiting point into the old level, and the pathfinder holds that level's mesh, so
    // all of them go. The load and the sway of the thumb carry over.
    if (const auto level = LevelManager::Instance()->CurrentLevel(); level != _level) {
        _level = level;
        _pathfinder.emplace(*level);
        _pending.clear();
        _aim = {};
    }
    _pathfinder->Refresh();
    _position = Hero().Object().Position();

    const double now = Time::RealNow();
    _pending.emplace_back(now + _random.Range(ReactionMin, ReactionMax), Choose());
    // The queue is in order of choosing, not of falling due. An aim chosen at 10.0 for 10.5 holds
    // back one chosen at 10.1 for 10.4; at 10.5 both are taken out and the later choice wins.
    while (!_pending.empty() && _pending.front().first <= now) {
        _aim = std::move(_pending.front().second);
        _pending.pop_front();
    }
    // A sway that drifts instead of jumping: from 20 degrees it keeps 14 and lands between 2 and
    // 25, the upper end being clamped from 26.
    _error = std::clamp(_error * 0.7f + _random.Range(-12.f, 12.f), -LargestError, LargestError);
    return Steer(_aim);
}

Instinct::Aim Instinct::Choose() {
    if (auto fight = Fight()) return *std::move(fight);
    const int carried = Hero().BricksCarried();
    // How many bricks feel like enough is made up afresh each time its hands are empty.
    if (carried == 0 && _load == 0) _load = _random.Range(3, 9);
    // With a load of 6 and 4 bricks in hand it looks for more, and delivers the 4 if there are
    // none to reach. After it has set out to build the load is 0, so this is skipped until its
    // hands are empty and a new load is drawn.
    if (carried < _load) {
        if (auto pickUp = PickUp()) return *std::move(pickUp);
    }
    if (carried > 0) {
        if (auto delivery = Delivery()) {
            // Once it has set out to build, it hands over all it carries.
            _load = 0;
            return *std::move(delivery);
        }
    }
    // Reached with nothing to deliver, or nowhere to deliver it: it gathers on, even beyond its
    // load. An empty aim makes `Steer` stand still.
    return PickUp().value_or(Aim{});
}

std::optional<Instinct::Aim> Instinct::Fight() const {
    std::vector<EnemyBehaviour*> enemies = _level->Object().FindAllInChildren<EnemyBehaviour>();
    // Enemies placed in the level and spawned ones come from different lists. One found in both
    // merely yields two equal aims.
    for (const auto& enemy : EnemyManager::Instance()->SpawnedEnemies()) enemies.push_back(enemy.Get());
    std::vector<Aim> aims;
    for (const EnemyBehaviour* enemy : enemies) {
        if (!enemy || !enemy->IsAlive()) continue;
        const bool isPointedAt = IsPointedAt(enemy->Object());
        if (!isPointedAt && GroundDistance(enemy->Object().Position(), _position) > ArmsLength) continue;
        // One across a wall is out of its mind as soon as it cannot walk there.
        const NavPath path = _pathfinder->PathTo(_position, enemy->Object(), 0.f);
        // The straight distance was within 2.5, but the walk may lead around a wall; more than
        // 3.75 on foot rules the enemy out. One that is pointed at may be any distance away, as
        // long as a complete path leads there.
        if (!path.isComplete || (!isPointedAt && path.Length() > 1.5f * ArmsLength)) continue;
        // The test asks for the hero's position anew instead of using `_position`, since it is
        // also run when the aim comes due, by which time the hero has moved. It stands still only
        // while it is near and striking; otherwise it keeps closing in.
        aims.push_back({enemy->Object(), 0.f, [enemy = Ref<SceneObject>(enemy->Object())] {
                            return enemy &&
                                   GroundDistance(enemy->Position(), Hero().Object().Position()) < StrikingDistance &&
                                   Hero().IsAttacking();
                        }});
    }
    return Nearest(std::move(aims));
}

std::optional<Instinct::Aim> Instinct::Delivery() const {
    std::vector<Aim> aims;
    SceneObject& level = _level->Object();
    for (UpgradableTurret* turret : level.FindAllInChildren<UpgradableTurret>()) {
        PlayerInteractionZone& zone = turret->InteractZone();
        if (turret->IsMaxed() || turret->BricksMissing() <= 0 || !zone.Object().IsActive()) continue;
        const bool isTower = dynamic_cast<const ArcherTurret*>(turret) != nullptr;
        // A tower is approached to 2 short of its zone's middle, while the zones of other turrets
        // are walked right into.
        aims.push_back({zone.Object(), isTower ? 2.f : 0.f, InZone(zone)});
    }
    for (BuildingBridge* bridge : level.FindAllInChildren<BuildingBridge>()) {
        if (!bridge->IsFinished())
            aims.push_back({bridge->InteractZone().Object(), 1.1f, InZone(bridge->InteractZone())});
    }
    for (const auto& building : _level->Buildings()) {
        const auto wall = building.As<BuildableWall>();
        if (wall && wall->NeedsRepair())
            aims.push_back({wall->InteractZone().Object(), 1.f, InZone(wall->InteractZone())});
    }
    return Nearest(std::move(aims));
}

std::optional<Instinct::Aim> Instinct::PickUp() const {
    std::vector<Aim> aims;
    const bool hasCoins = GameManager::Instance()->Inventory().HasCoins(10);
    _level->Object().ForEachInTree([&](SceneObject& object) {
        if (!object.IsActive() || object.Components().empty()) return;
        const auto* brick = object.Find<Brick>();
        const auto* prisoner = object.Find<Prisoner>();
        const auto* mine = object.Find<GroundBomb>();
        const auto* machine = object.Find<VendingMachine>();
        // These have no `isReached`, so the hero keeps running at them until they no longer
        // qualify. The `!brick` keeps a brick that is already picked up from coming back in as a
        // `Collectable`.
        if ((brick && !brick->IsPickedUp()) || (!brick && object.Find<Collectable>()) ||
            (prisoner && prisoner->CurrentState() == Prisoner::State::Imprisoned) ||
            (mine && !mine->IsArmed() && !mine->HasExploded())) {
            aims.push_back({object, 0.f, {}});
        } else if (machine && machine->IsDrinkReady() && hasCoins) {
            aims.push_back({object, 1.f, {}});
        }
    });
    return Nearest(std::move(aims));
}

std::optional<Instinct::Aim> Instinct::Nearest(std::vector<Aim> aims) const {
    const auto distance = [this](const Aim& aim) { return GroundDistance(aim.object->Position(), _position); };
    std::ranges::sort(aims, {}, distance);
    std::optional<Aim> nearest;
    float shortest = std::numeric_limits<float>::max();
    // Path searches are limited to the four nearest as the crow flies, so a fifth is passed over
    // even if the walk to it were shorter.
    aims.resize(std::min(aims.size(), Glances));
    for (Aim& aim : aims) {
        // An aim already reached wins without a path search, which keeps the hero standing in a
        // zone instead of leaving for something a little closer.
        if (aim.isReached && aim.isReached()) return std::move(aim);
        const NavPath path = _pathfinder->PathTo(_position, *aim.object, aim.clearance);
        if (!path.isComplete || path.Length() >= shortest) continue;
        shortest = path.Length();
        nearest = std::move(aim);
    }
    return nearest;
}

Vec3 Instinct::Steer(const Aim& aim) {
    // Covers the empty aim, an object that has vanished since it was chosen, and a goal where the
    // hero should stay put.
    if (!aim.object || (aim.isReached && aim.isReached())) return Vec3(0.f);
    const NavPath path = _pathfinder->PathTo(_position, *aim.object, aim.clearance);
    if (!path.isComplete) return Vec3(0.f);
    // Corners within 0.45 count as passed; heading for one underfoot would give a direction of
    // almost no length. When none is left, it heads straight for the object.
    const auto corner =
        std::ranges::find_if(path.corners, [&](Vec3 point) { return GroundDistance(point, _position) > 0.45f; });
    const Vec3 way = (corner == path.corners.end() ? aim.object->Position() : *corner) - _position;
    // The length is that of the way to the corner and is not brought to one here.
    return AngleAxis(_error, Axis::Up) * Flat(way);
}

}  // namespace Tarnwick::Playtest
