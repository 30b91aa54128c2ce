/*
 * Plays through what buildings do with bricks, damage and time. WallTest spawns one configurable
 * wall, logs its events as words in a string and brings bricks to it by moving the player; the
 * other tests use the plain yard for the bridge, the tower and the zones around buildings. Flying
 * bricks, warnings and handing over take game time, so the length of a wait is often part of what
 * is checked.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/rendering/MeshRenderer.h"
#include "game/buildings/BuildableWall.h"
#include "game/buildings/BuildingBridge.h"
#include "game/buildings/DefendedTower.h"
#include "game/hud/widgets/UIAnchorImage.h"
#include "game/utilities/ZoneRing.h"
#include "tests/game/actors/ActorTest.h"

namespace Tarnwick {
namespace {

class WallTest : public ActorTest {
protected:
    /// A wall of 13 bricks with 5 health each, 6 metres ahead of the player.
    BuildableWall& Build(std::string_view settings = "") {
        AddContent(
            fmt::format("Template TestWall: {{template: Wall, BuildableWall: {{brickHealth: 5, {}}}}}", settings));
        wall = Spawn<BuildableWall>("TestWall", {0, 0, 6});
        // Each event adds its word, so one comparison checks both their order and that none came
        // twice.
        wall->DestroyedEvent.Subscribe(wall, [this] { events += "destroyed "; });
        wall->RebuiltEvent.Subscribe(wall, [this] { events += "rebuilt "; });
        wall->TargetBricksCountReached.Subscribe(wall, [this] { events += "reached "; });
        RunFrames();
        return *wall;
    }
    std::vector<WallBrick*> Bricks() const { return wall->Object().FindAllInChildren<WallBrick>(); }
    long BricksOnWall() const { return std::ranges::count_if(Bricks(), &WallBrick::IsOnWall); }
    // Starts the player 1 metre short of the wall's line at z 6 and pushes him 2 metres at once:
    // unhindered he ends at 7, otherwise he stops before 6. He is left in the middle of the yard,
    // whatever place he had before.
    bool LetsPlayerThrough() const {
        MovePlayer({0, 0, 5});
        Player().Object().Get<CharacterController>().Move({0, 0, 2});
        const bool through = Player().Object().Position().z > 6.f;
        MovePlayer(Vec3(0.f));
        return through;
    }
    // Bricks that the wall does not take in the 2 seconds stay with the player and count in the
    // next delivery.
    void Deliver(int bricks) {
        GiveBricks(bricks);
        MovePlayer({0, 0, 5});
        RunFor(2);
        MovePlayer(Vec3(0.f));
        RunFrames();
    }

    Ref<BuildableWall> wall;
    std::string events;
};

TEST_F(WallTest, LosesBricksInStepsFallsOnceAndIsRebuiltInPlace) {
    Build("deficitBricksDestroy: 2");
    const Vec3 topPlace = Bricks().back()->Object().Position();
    // The wall has 13 * 5 = 65 health. At 59 it still needs 12 bricks, one fewer than stand, which
    // is below the step of 2, so none falls. At 53 it needs 11 and two fall; at 45 it needs 9 and
    // two more fall.
    wall->InflictDamage(6);
    EXPECT_EQ(BricksOnWall(), 13);
    wall->InflictDamage(6);
    EXPECT_EQ(BricksOnWall(), 11);
    wall->InflictDamage(8);
    EXPECT_EQ(BricksOnWall(), 9);
    EXPECT_FALSE(LetsPlayerThrough());

    wall->InflictDamage(100);
    wall->InflictDamage(100);
    EXPECT_EQ(BricksOnWall(), 0);
    EXPECT_TRUE(LetsPlayerThrough());
    // Out of reach, the player lets the time pass in which he could catch the fallen bricks; else
    // he might carry more than the 15 delivered below, of which 13 fill the wall and 2 remain.
    MovePlayer({0, 0, -10});
    RunFor(4.5);

    wall->SetNotifyBricksCount(8);
    Deliver(15);
    EXPECT_EQ(events, "destroyed rebuilt reached ");
    EXPECT_EQ(wall->Hp(), wall->MaxHealth());
    EXPECT_EQ(Bricks().back()->Object().Position(), topPlace);
    EXPECT_FALSE(LetsPlayerThrough());
    EXPECT_EQ(Scene::FindAll<Brick>().size(), 2u);
}

TEST_F(WallTest, ADearWallTakesSeveralBricksForOneExceptTheFirstWhenItIsDown) {
    Build("bricksForABrickAmount: 3, startBrokenBricks: 13");
    EXPECT_TRUE(LetsPlayerThrough());
    // The first brick raises a fallen wall at once. The next two are part of a payment of three
    // and change nothing; one more completes it and the second brick stands.
    for (const auto [given, expected] : {std::pair(1, 1), {2, 1}, {1, 2}}) {
        Deliver(given);
        EXPECT_EQ(BricksOnWall(), expected);
    }
}

TEST_F(WallTest, BricksOnTheirWayOutlastAFallAndAFullWallTakesNoMore) {
    Build().GiveBrick(Spawn<Brick>("Brick", {9, 0, 9}));
    wall->InflictDamage(10);
    // Ten damage leaves two gaps, so the third brick is refused, as was the one given to the full
    // wall. The two accepted ones land after the wall has fallen and give it 2 * 5 = 10 health;
    // refused ones must vanish too.
    for (int i = 0; i < 3; ++i) wall->GiveBrick(Spawn<Brick>("Brick", {9, 0, 9}));
    wall->InflictDamage(100);
    RunFor(0.5);
    EXPECT_EQ(BricksOnWall(), 2);
    EXPECT_EQ(wall->ActiveBricks(), 2);
    EXPECT_EQ(wall->Hp(), 10);
    EXPECT_TRUE(Scene::FindAll<Brick>().empty());
}

TEST_F(WallTest, ABrickOnItsWayGoesWithTheLevel) {
    Build().InflictDamage(10);
    GiveBricks(1);
    // No frame runs between the claim and the end of the level, so the brick is still in flight
    // when its wall goes.
    wall->ClaimBrick();
    Level().Object().Destroy();
    RunFor(0.5);
    EXPECT_TRUE(Scene::FindAll<Brick>().empty());
}

TEST_F(WallTest, OneThatStartsWithMoreHealthThanItsBricksCarryIsNeverRepairedPastItsMaximum) {
    Build("autoHp: false, startHp: 1000, startBrokenBricks: 3");
    Deliver(3);
    EXPECT_EQ(BricksOnWall(), 13);
    EXPECT_EQ(wall->Hp(), wall->MaxHealth());
}

TEST_F(WallTest, AKnockedOutBrickLandsInsideAndCanBeCaughtOnlyForAWhile) {
    Build().InflictDamage(10);
    const auto standAt = [this](const WallBrick* brick, double seconds) {
        for (double end = Time::Now() + seconds; Time::Now() < end; RunFrames())
            MovePlayer(Flat(brick->Object().Position()));
    };
    // With the zone on, the wall could take back the bricks he catches and spoil the count.
    wall->InteractZone().SetEnabled(false);
    const WallBrick* corner = Bricks()[12];
    standAt(corner, 0.7);
    EXPECT_EQ(Player().BricksCarried(), 0);
    MovePlayer(Vec3(0.f));
    RunFor(2);
    EXPECT_LT(corner->Object().Position().y, 0.6f);
    EXPECT_THAT(corner->Object().Position().z, testing::AllOf(testing::Gt(2.f), testing::Lt(5.5f)));
    standAt(corner, 0.1);
    const int caught = Player().BricksCarried();
    // Two bricks were knocked out, and the other may lie close enough to be caught along with this
    // one.
    EXPECT_GE(caught, 1);

    MovePlayer({0, 0, -10});
    wall->InflictDamage(5);
    RunFor(4.1);
    standAt(Bricks()[10], 0.2);
    EXPECT_EQ(Player().BricksCarried(), caught);
}

TEST_F(WallTest, ShowsItsRepairIconAtTheThresholdUntilABrickIsClaimed) {
    const auto& icon = Build().Object().FindDescendant("RepairIcon")->Get<MeshRenderer>();
    wall->InflictDamage(30);
    // 35 of 65 health is left here and 30 after the next blow, so the threshold lies between.
    EXPECT_FALSE(icon.Enabled());
    wall->InflictDamage(5);
    EXPECT_TRUE(icon.Enabled());
    GiveBricks(1);
    wall->ClaimBrick();
    EXPECT_FALSE(icon.Enabled());
}

TEST_F(WallTest, OneThatLosesNoBricksIsRefusedWithFileAndLine) {
    EXPECT_THAT([this] { Build("deficitBricksDestroy: 0"); },
                testing::ThrowsMessage<ContentError>(testing::ContainsRegex("yaml:[0-9]+.*deficitBricksDestroy")));
}

using BuildingTest = ActorTest;

/// How far the outline drawn around a building's zone reaches from its middle, on the ground, towards one of its sides
/// or its corners: the eighth of a turn from the building's forward axis, an odd one meaning the corner there.
struct OutlineReach {
    Vec3 middle;
    Vec3 direction;
    float reach = 0.f;
};

// Measures the drawn mesh rather than the building's settings. Points are taken to world space and
// flattened; the middle is that of their bounds. For an odd eighth, 45 degrees merely finds the
// corner, and the direction is then turned to it: a 4 by 2 outline has its corner 2 and 1 from the
// middle, so the reach is the root of 5, about 2.24. The ring must have at least one point, since
// the farthest one is dereferenced.
OutlineReach ReachOfOutline(SceneObject& building, int eighth) {
    const SceneObject& ring = building.FindInChildren<ZoneRing>()->Object();
    std::vector<Vec3> drawn;
    Extent extent;
    for (const Mesh& mesh : ring.Get<MeshRenderer>().GetModel()->Meshes()) {
        for (const Vec3& point : mesh.points) extent.Include(drawn.emplace_back(Flat(ring.TransformPoint(point))));
    }
    OutlineReach outline{.middle = extent.Center()};
    const auto along = [&outline](Vec3 direction) {
        // The direction is copied because it is a parameter that ends before the returned function
        // is used.
        return [&outline, direction](Vec3 point) { return glm::dot(point - outline.middle, direction); };
    };
    const auto farthest = [&](Vec3 direction) { return *std::ranges::max_element(drawn, {}, along(direction)); };
    outline.direction =
        building.Rotation() * glm::angleAxis(glm::radians(45.f * float(eighth)), Axis::Up) * Axis::Forward;
    if (eighth % 2 == 1) outline.direction = glm::normalize(farthest(outline.direction) - outline.middle);
    outline.reach = along(outline.direction)(farthest(outline.direction));
    return outline;
}

TEST_F(BuildingTest, EveryBuildingTakesBricksFromAHeroWhoWalksUpToItFromAnySide) {
    AddContent("Template TestGappyWall: {template: Wall, with: {missing: 6}}");
    // Puts the hero with three bricks at a place near a new building, steers him for a while, and tells whether he
    // has handed any over.
    const auto handsOver = [this](std::string_view building, const std::function<Vec3(SceneObject&)>& place, Vec2 stick,
                                  double seconds) {
        const Ref placed = Spawn(building, {0, 0, 6});
        RunFrames();
        MovePlayer(place(*placed));
        GiveBricks(3);
        Steer(stick);
        RunFor(seconds);
        Steer({});
        // Read before the clean-up, which empties his hands, removes the building and sends him
        // off so that the next trial starts alike.
        const bool handed = Player().BricksCarried() < 3;
        Player().RemoveBricks(Player().BricksCarried());
        placed->Destroy();
        MovePlayer({0, 0, -10});
        RunFrames(2);
        return handed;
    };
    struct Approach {
        Vec3 start;
        Vec2 stick;
    };
    // Each building stands at (0, 0, 6). A still stick leaves the hero standing where he was put.
    const struct {
        std::string_view building;
        std::vector<Approach> approaches;
    } cases[] = {
        {"TestGappyWall",
         {{{0, 0, 3}, {0, 1}},
          {{-1.8f, 0, 3}, {0, 1}},
          {{1, 0, 9}, {0, -1}},
          {{-5, 0, 6}, {1, 0}},
          {{5, 0, 6}, {-1, 0}}}},
        {"Bridge", {{{0, 0, 3}, {0, 1}}, {{1.7f, 0, 3}, {0, 1}}, {{-1.7f, 0, 3}, {0, 1}}, {{4, 0, 6.4f}, {-1, 0}}}},
        {"Tower", {{{0, 0, 2}, {0, 1}}, {{4, 0, 6}, {-1, 0}}, {{0, 0, 10}, {0, -1}}, {{3, 0, 9}, {-0.7f, -0.7f}}}},
        {"Ballista", {{{0, 0, 3}, {0, 1}}, {{1.05f, 0, 7.05f}, {}}, {{-1.05f, 0, 4.95f}, {}}}},
    };
    const float heroRadius = Player().Object().Get<CharacterController>().Radius();
    for (const auto& [building, approaches] : cases) {
        for (const auto& [start, stick] : approaches) {
            SCOPED_TRACE(fmt::format("{} from ({}, {})", building, start.x, start.z));
            EXPECT_TRUE(handsOver(building, [start](SceneObject&) { return start; }, stick, 1.5));
        }
        // His body touches the drawn line, or it stays a little short of it.
        for (int eighth = 0; eighth < 8; ++eighth) {
            SCOPED_TRACE(fmt::format("{} at its line, {} eighths round", building, eighth));
            // Places his centre at the line plus his radius. With a reach of 2 and a radius of
            // 0.3, he overlaps the line at 2.28 and hands over, while at 2.33 a gap of 3
            // centimetres leaves him with his bricks.
            const auto atLine = [&](float beyond) {
                return [heroRadius, eighth, beyond](SceneObject& placed) {
                    const OutlineReach line = ReachOfOutline(placed, eighth);
                    return line.middle + line.direction * (line.reach + heroRadius + beyond);
                };
            };
            EXPECT_TRUE(handsOver(building, atLine(-0.02f), {}, 0.5));
            EXPECT_FALSE(handsOver(building, atLine(0.03f), {}, 0.5));
        }
    }
}

TEST_F(BuildingTest, ThePlayerBuildsABridgeAsHeWalksAndCannotFallOffItsEnd) {
    auto& bridge = Spawn<BuildingBridge>("Bridge", {0, 0, 15});
    // Builds a new mesh at each call, so that it sees the steps laid since the last one.
    const auto canCross = [] {
        return NavMesh(Level().Object(), Player().Object().Get<CharacterController>(), LayerMask::Of({"Ground"}))
            .HasPath({0, 0, 0}, {0, 0, 22});
    };
    const auto walkOn = [this](int bricks) {
        MovePlayer({0, 0, 12});
        GiveBricks(bricks);
        Steer({0, 1});
        RunFor(2);
        return Player().Object().Position();
    };
    // Three bricks leave him standing before the last step, though the stick still points forward.
    // Of the next two he lays one and keeps the other.
    EXPECT_THAT(walkOn(3), IsNear(Vec3(0, 0, 17.6f), 0.05f));
    EXPECT_EQ(bridge.StepsLeft(), 1);
    EXPECT_FALSE(canCross());
    EXPECT_THAT(walkOn(2), IsNear(Vec3(0, 0, 22), 0.2f));
    EXPECT_EQ(Player().BricksCarried(), 1);
    EXPECT_TRUE(canCross());
}

TEST_F(BuildingTest, TheTowerWarnsForAWhileAfterEachHitAndKeepsItsWoundsWhenItGrows) {
    const Ref tower = Spawn<DefendedTower>("Tower", {0, 0, 8});
    const auto isWarning = [] { return Scene::Find<UIAnchorImage>(true)->Visible(); };
    RunFrames();
    tower->InflictDamage(10);
    // The second hit comes 2 seconds after the first. The warning must outlast 2 seconds from that
    // second hit and be gone after 3.
    RunFor(2);
    tower->InflictDamage(10);
    RunFor(2);
    EXPECT_TRUE(isWarning());
    RunFor(1);
    tower->SetNewMaxHealth(1000);
    // The 20 health lost stays lost: 1000 - 20.
    EXPECT_EQ(tower->Hp(), 980);
    EXPECT_FALSE(isWarning());

    tower->GiveBrick(Spawn<Brick>("Brick", {9, 0, 9}));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Trying to give a brick to a building which is not repairable!"));
    tower->Destroy();
    RunFrames(2);
    EXPECT_FALSE(tower);
    EXPECT_TRUE(Scene::FindAll<UIAnchorImage>(true).empty());
}

}  // namespace
}  // namespace Tarnwick
