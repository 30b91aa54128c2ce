/*
 * Checks level layouts by geometry instead of by play: paths on navigation meshes, overlaps of
 * build zones, floor around the places where the hero can stand. A walker boots the game, changes
 * level, waits for loading and one more frame, and then calls the check on the current level. Some
 * checks alter that level by switching walls, finishing bridges or raising turrets, and the walker
 * then moves on to another. One test feeds faulty maps to the content checker instead.
 */
#include "tests/playtest/LevelsTest.h"

#include <set>

#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/MeshRenderer.h"
#include "game/bricks/Brick.h"
#include "game/buildings/BuildableWall.h"
#include "game/buildings/BuildingBridge.h"
#include "game/buildings/DefendedTower.h"
#include "game/props/Collectable.h"
#include "game/turrets/BallistaTurret.h"
#include "game/turrets/CorridorSpawnPointDefiner.h"
#include "tools/playtest/Pathfinder.h"

namespace Tarnwick::Playtest {
namespace {

/// A brick or a power-up is taken from this far.
constexpr float Reach = 0.9f;

// Switches the colliders of the wall layer before the paths are built, so the result shows the
// level with its walls up or down. The switch outlasts the call: whichever call comes last decides
// how the walls stand afterwards.
Pathfinder HeroPaths(bool wallsStand) {
    LevelController& level = *LevelManager::Instance()->CurrentLevel();
    for (Collider* collider : level.Object().FindAllInChildren<Collider>(true)) {
        if (collider->Object().GetLayer() == Layer("Wall")) collider->Object().SetActive(wallsStand);
    }
    return Pathfinder(level);
}

std::string Where(Vec3 place) {
    return fmt::format("at x {}, z {}", place.x, place.z);
}

}  // namespace

void LevelsTest::ForEachLevelUpTo(int last, const std::function<void()>& check) {
    // Boot is the first step of the loop, so the walk starts at the stored level, which is 1 in a
    // fresh folder. It stops after the first level that fails.
    for (Boot(); Levels().LevelNumber() <= last && !HasFailure(); Levels().GoToNextLevel()) {
        RunUntil([] { return !Levels().IsLoading(); });
        session->RunFrame();
        SCOPED_TRACE(fmt::format("level {}, {}", Levels().LevelNumber(), Level().Data().Name()));
        BuildBridges();
        check();
    }
}

void LevelsTest::ForEachListedLevel(const std::function<void()>& check) {
    Boot();
    // Bridges stay unbuilt here, because ExpectBuildZonesApart has to see them at each step.
    // Unlike the walk by number, this one goes on after a failure.
    for (int place = 0; place < Levels().LevelCount(); ++place) {
        Levels().ChangeLevel(place, false);
        RunUntil([] { return !Levels().IsLoading(); });
        session->RunFrame();
        SCOPED_TRACE(fmt::format("place {}, {}", place + 1, Level().Data().Name()));
        check();
    }
}

void LevelsTest::BuildBridges() {
    for (BuildingBridge* bridge : Level().Object().FindAllInChildren<BuildingBridge>()) {
        // The count is read once, so the loop ends after that many steps whatever StepsLeft says
        // meanwhile.
        for (int steps = bridge->StepsLeft(); steps > 0; --steps) bridge->AddStep();
    }
}

void LevelsTest::ExpectEverythingWithinReach() {
    const Vec3 start = Level().SpawnPoint().Position();
    const NavMesh& enemyMesh = Level().Object().Get<NavMeshSurface>().Mesh();
    EXPECT_FALSE(Level().EnemySpawnPoints().empty());
    for (const auto& point : Level().EnemySpawnPoints()) {
        const Vec3 gate = point->Position();
        EXPECT_TRUE(enemyMesh.HasPath(gate, start, 0.5f)) << Where(gate);
        if (const auto tower = Level().DefendedTower()) {
            EXPECT_TRUE(enemyMesh.HasPath(gate, tower->Object().Position(), 2.f)) << Where(gate);
        }
    }

    std::vector<Vec3> items;
    for (const auto& point : Level().ItemPositions()) {
        items.push_back(point->Position());
        // With a chance above zero, enemies may also rise at the item points, so each point then
        // needs a path for them as well as for the hero.
        if (Level().EnemySpawnInsideChance() > 0.f) {
            EXPECT_TRUE(enemyMesh.HasPath(items.back(), start, 0.5f)) << "rising " << Where(items.back());
        }
    }
    Level().Object().ForEachInTree([&](SceneObject& object) {
        if (object.Find<Brick>() || object.Find<Collectable>()) items.push_back(Flat(object.Position()));
    });
    // Standing walls are the harder case, since they only take ground away from the hero. He has a
    // mesh of his own, apart from the one the enemies use.
    const Pathfinder hero = HeroPaths(true);
    for (const Vec3& item : items) EXPECT_TRUE(hero.Mesh().HasPath(start, item, Reach)) << Where(item);
    EXPECT_GE(Level().MaxBricksSpawnable(), 5);
}

void LevelsTest::ExpectBuildZonesApart() {
    FurnishEveryChoice();
    struct Zones {
        std::string building;
        std::vector<Volume> volumes;
    };
    std::vector<Zones> buildings;
    // Opens a new entry, and add then appends to the last one, so each building must be announced
    // before its zones are added.
    const auto building = [&](std::string_view kind, const Component& component) {
        const Vec3 place = component.Object().Position();
        buildings.push_back({fmt::format("{} at x {:.1f}, z {:.1f}", kind, place.x, place.z), {}});
    };
    const auto add = [&](const PlayerInteractionZone& zone) {
        if (zone.Object().IsActive()) buildings.back().volumes.push_back(zone.Area().WorldVolume());
    };
    for (const BuildableWall* wall : Level().Object().FindAllInChildren<BuildableWall>()) {
        building("wall", *wall);
        add(wall->InteractZone());
    }
    for (BuildingBridge* bridge : Level().Object().FindAllInChildren<BuildingBridge>()) {
        building("bridge", *bridge);
        // The zone is taken before each step, because it can differ from step to step. A bridge
        // with 3 steps left gives up to 3 volumes, and a finished one gives none.
        for (int steps = bridge->StepsLeft(); steps > 0; --steps) {
            add(bridge->InteractZone());
            bridge->AddStep();
        }
    }
    for (UpgradableTurret* turret : Level().Object().FindAllInChildren<UpgradableTurret>()) {
        building("turret", *turret);
        // The first add records the starting level and the later ones each level after an advance.
        // A turret two levels below its maximum is thus recorded three times, the maxed state
        // included.
        for (add(turret->InteractZone()); !turret->IsMaxed(); add(turret->InteractZone())) turret->AdvanceLevel();
    }

    // Compares every recorded state of one building with every state of the other, since the
    // player may have brought them to any combination. A building without volumes is apart from
    // all others.
    const auto apart = [](const Zones& one, const Zones& other) {
        return std::ranges::none_of(one.volumes, [&](const Volume& zone) {
            return std::ranges::any_of(other.volumes, [&](const Volume& another) { return zone.Overlaps(another); });
        });
    };
    for (auto one = buildings.begin(); one != buildings.end(); ++one) {
        // Starting one past the first building visits each pair once and never compares a building
        // with its own earlier states.
        for (auto other = one + 1; other != buildings.end(); ++other) {
            EXPECT_TRUE(apart(*one, *other)) << one->building << " and " << other->building;
        }
    }
}

void LevelsTest::FurnishEveryChoice() {
    if (!Level().IsRandomized()) return;
    const LevelCommonData& common = Levels().CommonData();
    // This is a copy, so adding the corridor sites' points leaves the level's own list as it was.
    LevelRandomizer::Points turretPoints = Level().TurretPoints();
    for (const auto& site : Level().CorridorSites()) {
        // An open corridor stands under its point, and a turret under its own.
        if (site->CorridorSpawnPoint->Children().empty()) common.EnemyCorridor.Instantiate(*site->CorridorSpawnPoint);
        turretPoints.insert(turretPoints.end(), site->TurretPoints.begin(), site->TurretPoints.end());
    }
    for (const auto& point : turretPoints) {
        // A point with a child was already filled by the current layout; a second turret there
        // would overlap the first.
        if (point->Children().empty()) common.Turret.Instantiate(*point);
    }
    session->RunFrame();
}

void LevelsTest::ExpectNoWayOutAndNoShutIn() {
    constexpr int half = 22;
    const Vec3 start = Level().SpawnPoint().Position();
    const Pathfinder open = HeroPaths(false);
    const Pathfinder walled = HeroPaths(true);
    for (int i = 0; i < 4 * half * half; ++i) {
        // Turns one index into a square grid with steps of 1, from -22 to 21 on both axes. For i =
        // 45, x is 45 % 44 - 22 = -21 and z is 45 / 44 - 22 = -21.
        const Vec3 place(i % (2 * half) - half, 0.f, i / (2 * half) - half);
        // Leaves out places off the walled mesh, such as those inside a wall, and places the hero
        // cannot reach even with the walls down. What remains must stay reachable once the walls
        // are up.
        if (!walled.Mesh().NearestPoint(place, 0.2f) || !open.Mesh().HasPath(start, place, 0.2f)) continue;
        EXPECT_TRUE(walled.Mesh().HasPath(start, place, 0.2f)) << "shut in " << Where(place);
        for (const Vec3& side : {Axis::Right, -Axis::Right, Axis::Forward, -Axis::Forward}) {
            EXPECT_FALSE(Physics::OverlapSphere(place + side * 1.5f, 0.1f, LayerMask::Of({"Ground"})).empty())
                << "the floor ends " << Where(place);
        }
    }
}

namespace {

TEST_F(LevelsTest, InTheFirstTwoHundredEnemiesReachTheirTargetsAndTheHeroEveryItem) {
    ForEachLevelUpTo(200, &LevelsTest::ExpectEverythingWithinReach);
}

TEST_F(LevelsTest, TheHeroCanNeitherLeaveALevelNorBeShutInByARebuiltWall) {
    ForEachLevelUpTo(30, &LevelsTest::ExpectNoWayOutAndNoShutIn);
}

TEST_F(LevelsTest, NoPalisadeIsLeftStandingInTheMouthOfAnOpenCorridor) {
    ForEachLevelUpTo(30, [] {
        // A level that is laid out by hand knows its corridors too.
        EXPECT_FALSE(Level().EnemySpawnPoints().empty()) << Level().Data().Name();
        for (const auto& point : Level().EnemySpawnPoints()) {
            // The spawn point hangs under its corridor, so the parent's position marks the mouth.
            const Vec3 mouth = point->Parent()->Position();
            for (const MeshRenderer* renderer : Level().Object().FindAllInChildren<MeshRenderer>()) {
                if (renderer->GetModel()->Name() != "Palisade") continue;
                EXPECT_GT(glm::distance(renderer->Object().Position(), mouth), 1.f) << Where(mouth);
            }
        }
    });
}

TEST_F(LevelsTest, NoTwoBuildZonesOfAListedLevelOverlapInAnyOfItsLayouts) {
    ForEachListedLevel([this] { ExpectBuildZonesApart(); });
}

TEST_F(LevelsTest, TheFirstTwentyAreAllDifferentAndARetryKeepsTheLevel) {
    std::set<std::string> names;
    ForEachLevelUpTo(20, [&] {
        const std::string name = Level().Data().Name();
        EXPECT_TRUE(names.insert(name).second);
        Levels().ReloadLevel();
        EXPECT_EQ(Levels().LevelData()->Name(), name);
    });
}

TEST_F(LevelsTest, AMapWithARaggedRowOrAnUnknownSignIsRefused) {
    Boot();
    // The raw string keeps \n as two characters, which the quoted YAML text turns into a line
    // break. The first map has rows of 3 and 1 signs; the second has two rows of 3, so only its
    // question mark is at fault.
    Content::AddText(R"(Template Ragged: {template: MeadowLevel, Terrain: {map: "T T\nT"}}
Template Strange: {template: MeadowLevel, Terrain: {map: "T T\nT ?"}})",
                     "test.yaml");
    // ElementsAre wants exactly these two complaints in this order, so the shipped content must
    // add none of its own.
    EXPECT_THAT(Content::CheckAll(), testing::ElementsAre(testing::HasSubstr("test.yaml:1: row 2 of the map"),
                                                          testing::HasSubstr("a sign that no surface covers")));
}

}  // namespace
}  // namespace Tarnwick::Playtest
