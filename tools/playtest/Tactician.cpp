/*
 * Picks the direction for the hero anew on each call. Direction first brings the level, the path
 * finder, the hero's position and the living enemies up to date, since the other methods read them
 * from the fields. Escape may then settle the matter; otherwise the Add methods fill the list of
 * goals, and the best ratio of value to walking distance wins. The winner is remembered, which
 * favours it on the next call.
 */
#include "tools/playtest/Tactician.h"

#include "game/bricks/Brick.h"
#include "game/buildings/BuildableWall.h"
#include "game/buildings/BuildingBridge.h"
#include "game/buildings/DefendedTower.h"
#include "game/core/GameManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/KamikazeBehavior.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/prisoners/Prisoner.h"
#include "game/props/GroundBomb.h"
#include "game/props/Powerups.h"
#include "game/props/VendingMachine.h"
#include "game/turrets/ArcherTurret.h"
#include "tools/playtest/Sight.h"

namespace Tarnwick::Playtest {
namespace {

constexpr float LowHealth = 0.3f;
/// A goal that is being followed counts for more, or the hero would dither between two.
constexpr float Persistence = 1.35f;

float HealthShare() {
    return static_cast<float>(Hero().Hp()) / static_cast<float>(Hero().MaxHp());
}

}  // namespace

Vec3 Tactician::Direction() {
    // The path finder is built for one level, so a new level needs a new one before anything asks
    // for a path.
    if (const auto level = LevelManager::Instance()->CurrentLevel(); level != _level) {
        _level = level;
        _pathfinder.emplace(*level);
    }
    _pathfinder->Refresh();
    _position = Hero().Object().Position();
    _enemies = _level->Object().FindAllInChildren<EnemyBehaviour>();
    for (const auto& enemy : EnemyManager::Instance()->SpawnedEnemies()) _enemies.push_back(enemy.Get());
    // Both sources are filtered here, so the methods below can use each pointer without a null
    // check.
    std::erase_if(_enemies, [](const EnemyBehaviour* enemy) { return !enemy || !enemy->IsAlive(); });
    if (const auto away = Escape()) return *away;

    // The spawn point is worth so little that it wins only when hardly anything else can be
    // reached. Within 1 of it the goal counts as reached, and the hero waits there.
    _goals = {{_level->SpawnPoint(), 0.01f, 0.f, GroundDistance(_position, _level->SpawnPoint().Position()) < 1.f}};
    AddFights();
    AddPickUps();
    AddDeliveries();

    float bestScore = 0.f;
    Vec3 direction(0.f);
    // A copy, because the loop overwrites the field whenever a goal takes the lead, and the bonus
    // belongs to the winner of the previous call.
    const Ref<SceneObject> lastGoal = _lastGoal;
    for (const Goal& goal : _goals) {
        const float value = goal.value * (goal.object == lastGoal ? Persistence : 1.f);
        // A value of 1.5 at distance 3.5 scores 1.5 / 6 = 0.25, as much as a value of 5 at
        // distance 17.5. The added 2.5 keeps very near goals from scoring without bound.
        const auto score = [value](float distance) { return value / (distance + 2.5f); };
        // The straight line, less the clearance, gives the most a goal can hope to score, so a
        // path is searched only for goals that could still take the lead. A value of zero never
        // passes, as the best score starts at zero.
        if (score(std::max(0.f, GroundDistance(_position, goal.object->Position()) - goal.clearance)) <= bestScore)
            continue;
        const NavPath path =
            goal.isReached ? NavPath{{}, true} : _pathfinder->PathTo(_position, *goal.object, goal.clearance);
        if (!path.isComplete || score(path.Length()) <= bestScore) continue;

        bestScore = score(path.Length());
        _lastGoal = goal.object;
        // Corners that the hero is practically standing on are skipped, since they would give a
        // direction of almost no length. If none is left, it heads for the object itself.
        const auto corner =
            std::ranges::find_if(path.corners, [&](Vec3 point) { return GroundDistance(point, _position) > 0.45f; });
        direction =
            goal.isReached ? Vec3(0.f) : (corner == path.corners.end() ? goal.object->Position() : *corner) - _position;
    }
    return direction;
}

// Gives the direction that keeps farthest from the dangers, or none when there is nothing to flee
// or no open way, and then the goals decide. An invincible hero doesn't flee.
std::optional<Vec3> Tactician::Escape() const {
    if (Hero().IsInvincible()) return std::nullopt;
    std::vector<Vec3> dangers;
    std::vector<Vec3> crowd;
    for (const EnemyBehaviour* enemy : _enemies) {
        const Vec3 place = enemy->Object().Position();
        const auto* kamikaze = enemy->Object().Find<KamikazeBehavior>();
        const float distance = GroundDistance(place, _position);
        if (kamikaze && kamikaze->HasTriggeredAttack() && distance < enemy->Data().AttackRadius() + 1.f)
            dangers.push_back(place);
        if (distance < 2.6f) crowd.push_back(place);
    }
    // A triggered kamikaze is a danger by itself. Other enemies within 2.6 count only when there
    // are at least four of them, or when health is below 0.3, where a single one is enough.
    if (crowd.size() >= 4 || HealthShare() < LowHealth) dangers.insert(dangers.end(), crowd.begin(), crowd.end());
    if (dangers.empty()) return std::nullopt;

    constexpr int directions = 12;
    constexpr float stride = 3.f;
    std::optional<Vec3> best;
    float bestSafety = 0.f;
    for (int i = 0; i < directions; ++i) {
        const Vec3 direction = AngleAxis(360.f * static_cast<float>(i) / directions, Axis::Up) * Axis::Forward;
        const NavPath path = _pathfinder->Mesh().FindPath(_position, _position + direction * stride, 0.7f);
        // A way that has to bend around something is no escape: with a stride of 3, paths longer
        // than 3.6 are dropped.
        if (!path.isComplete || path.Length() > stride * 1.2f) continue;
        float safety = 100.f;
        for (const Vec3& danger : dangers)
            safety = std::min(safety, GroundDistance(danger, _position + direction * (stride / 2.f)));
        // A direction is as good as its distance from the nearest danger, taken half a stride out.
        // With one danger 1 ahead, running forward gives 0.5 and running back gives 2.5, so back
        // wins.
        if (safety > bestSafety) std::tie(best, bestSafety) = std::pair(direction, safety);
    }
    return best;
}

void Tactician::AddFights() {
    const Ref<DefendedTower> tower = _level->DefendedTower();
    // With low health the hero seeks no fights unless it is invincible.
    if (HealthShare() < LowHealth && !Hero().IsInvincible()) return;
    for (EnemyBehaviour* enemy : _enemies) {
        const Vec3 place = enemy->Object().Position();
        const float distance = GroundDistance(place, _position);
        float value = distance < 2.5f ? 1.2f : 0.1f;
        if (Hero().IsInvincible() || Hero().HasSpecialWeapon()) value += 1.5f;
        // Enemies at the tower matter more as it loses health. One that is 2 away from the hero,
        // beside a tower with half its health, is worth 1.2 + 2 + 4 = 7.2.
        if (tower && GroundDistance(place, tower->Object().Position()) < 3.6f) {
            value += 2.f + 8.f * (1.f - static_cast<float>(tower->Hp()) / static_cast<float>(tower->MaxHealth()));
        }
        // Once the hero is swinging within reach, the goal counts as reached and it stands its
        // ground instead of running into the enemy.
        _goals.push_back({enemy->Object(), value, 0.f, distance < StrikingDistance && Hero().IsAttacking()});
    }
}

void Tactician::AddPickUps() {
    // From 12 bricks on, gathering more is worth little, so deliveries take over.
    const float brickValue = Hero().BricksCarried() < 12 ? 1.5f : 0.2f;
    _level->Object().ForEachInTree([&](SceneObject& object) {
        if (!object.IsActive() || object.Components().empty()) return;
        if (const auto* brick = object.Find<Brick>(); brick && !brick->IsPickedUp()) {
            _goals.push_back({object, brickValue});
        } else if (const auto* collectable = object.Find<Collectable>()) {
            // Healing is worth 7 at 30 percent health and nothing at full health, where the goal
            // can't win.
            _goals.push_back(
                {object, dynamic_cast<const HealPowerup*>(collectable) ? 10.f * (1.f - HealthShare()) : 2.5f});
        } else if (const auto* prisoner = object.Find<Prisoner>()) {
            if (prisoner->CurrentState() == Prisoner::State::Imprisoned) _goals.push_back({object, 5.f});
        } else if (const auto* mine = object.Find<GroundBomb>()) {
            if (!mine->IsArmed() && !mine->HasExploded()) _goals.push_back({object, 1.6f});
        } else if (const auto* machine = object.Find<VendingMachine>()) {
            const bool canBuy = machine->IsDrinkReady() && GameManager::Instance()->Inventory().HasCoins(10);
            if (canBuy) _goals.push_back({object, 1.2f, 1.f});
        }
    });
}

void Tactician::AddDeliveries() {
    if (!Hero().HasBricks()) return;
    SceneObject& level = _level->Object();
    for (const UpgradableTurret* turret : level.FindAllInChildren<UpgradableTurret>()) {
        const bool isTower = dynamic_cast<const ArcherTurret*>(turret) != nullptr;
        // A level below zero earns 2 extra, so such a turret comes before upgrades of its own
        // kind: 6 against 4 for an archer turret, 5 against 3 for the rest.
        const float value = (isTower ? 4.f : 3.f) + (turret->CurrentLevel() < 0 ? 2.f : 0.f);
        AddDelivery(turret->InteractZone(), turret->BricksMissing(), value, isTower ? 2.f : 0.f);
    }
    for (const BuildingBridge* bridge : level.FindAllInChildren<BuildingBridge>()) {
        if (!bridge->IsFinished()) AddDelivery(bridge->InteractZone(), bridge->StepsLeft(), 7.f, 1.1f);
    }
    for (const auto& building : _level->Buildings()) {
        const auto wall = building.As<BuildableWall>();
        if (!wall) continue;
        const int missing = wall->BricksCount() - wall->ActiveBricks();
        const float damage = static_cast<float>(missing) / static_cast<float>(wall->BricksCount());
        // The value grows with the share of bricks missing. With 5 of 20 gone it is 3.5 * 0.25 =
        // 0.875, or 0.5 in a level with a tower to defend.
        AddDelivery(wall->InteractZone(), missing, (_level->DefendedTower() ? 2.f : 3.5f) * damage, 1.f);
    }
}

void Tactician::AddDelivery(PlayerInteractionZone& zone, int bricksNeeded, float value, float clearance) {
    // Besides skipping finished work, this keeps the divisor below from being zero.
    if (bricksNeeded <= 0) return;
    // A trip is worth its full value with a good load, or with all that is needed; once there, the rest goes too.
    const float load =
        Clamp01(static_cast<float>(Hero().BricksCarried()) / static_cast<float>(std::min(bricksNeeded, 6)));
    // Squaring makes small loads unattractive: 3 bricks where 10 are needed give 3 / 6 = 0.5, and
    // so a quarter of the value. Where only 2 are needed, 2 bricks give all of it.
    _goals.push_back(
        {zone.Object(), value * (zone.IsPlayerInArea() ? 1.f : load * load), clearance, zone.IsPlayerInArea()});
}

}  // namespace Tarnwick::Playtest
