/*
 * Frees a prisoner, lets seconds of game time go by and checks where he stands, which walls he
 * repairs and whom he fights. Most of the tests lay out walls, bricks or enemies first and then
 * call Freed(), so that his first decision already finds them. Enemies he is meant to hunt from
 * afar are handed to EnemyManager as well as spawned. The limits given to RunUntil are part of
 * what is checked: he must be done within them.
 */
#include "game/buildings/BuildableWall.h"
#include "game/prisoners/Prisoner.h"
#include "tests/game/actors/ActorTest.h"

namespace Tarnwick {
namespace {

using State = Prisoner::State;

class PrisonerTest : public ActorTest {
protected:
    /// The player opens the cage at (8, 0, 0) and goes out of the way.
    Prisoner& Freed() {
        auto& prisoner = Spawn<Prisoner>("Prisoner", {8, 0, 0});
        MovePlayer({7, 0, 0});
        RunFrames(2);
        MovePlayer({-13, 0, 13});
        // This is EXPECT and not ASSERT because a fatal assertion returns without a value, which a
        // function that hands back a reference cannot do. If the cage stays shut, the test is
        // marked as failed but runs on with a captive.
        EXPECT_TRUE(RunUntil([&] { return prisoner.CurrentState() != State::Imprisoned; }, 1));
        return prisoner;
    }
};

TEST_F(PrisonerTest, StaysPutWhileCagedAndWaitsAtTheStartWhenThereIsNothingToDo) {
    auto& caged = Spawn<Prisoner>("Prisoner", {-8, 0, 0});
    // EnemyManager is not told of this dummy, so the freed man has nobody to hunt. It stands one
    // unit from the caged one, and its full health at the end shows that he does not strike from
    // his cage.
    const Ref enemy = Dummy({-7, 0, 0});
    Prisoner& freed = Freed();
    RunFor(4);
    EXPECT_EQ(caged.Object().Position(), Vec3(-8, 0, 0));
    EXPECT_EQ(enemy->Hp(), enemy->Data().Hp());
    EXPECT_THAT(freed.Object().Position(), IsNear(Vec3(0.f), 0.2f));
}

TEST_F(PrisonerTest, CollectsTheFloorsBricksAndRepairsTheNearestDamagedWall) {
    Restart();
    LoadYard("startingBricksSpawned: 3, maxBricksSpawnable: 3, spawnBrickTick: 100,", R"(
        Whole: {template: Wall, position: [4, 0, -7]},
        Near: {template: Wall, with: {missing: 2}, position: [-4, 0, -5]},
        Far: {template: Wall, with: {missing: 5}, position: [-4, 0, 10]})");
    Level().StartLevel();
    Prisoner& prisoner = Freed();
    // The checks below rely on the walls coming in the order in which the yard names them: 0 is
    // Whole, 1 is Near and 2 is Far.
    const auto walls = Scene::FindAll<BuildableWall>();
    ASSERT_TRUE(RunUntil([&] { return prisoner.BricksCarried() == 3; }, 20));
    ASSERT_TRUE(RunUntil([&] { return !prisoner.HasBricks(); }, 20));
    // A full wall has 13 bricks here. Near lacks 2 and takes 2 of the 3 he carries, 11 + 2 = 13,
    // and the last one goes to Far, 8 + 1 = 9.
    EXPECT_EQ(walls[1]->ActiveBricks(), 13);
    EXPECT_EQ(walls[2]->ActiveBricks(), 9);

    // He is standing at this wall already, and has to notice that by himself.
    prisoner.GiveBrick(Spawn<Brick>("Brick", {9, 0, 9}));
    prisoner.DecideAction();
    EXPECT_TRUE(RunUntil([&] { return walls[2]->ActiveBricks() == 10; }, 1));
}

TEST_F(PrisonerTest, RepairsAWallThatHeStandsAtAlreadyWhenHeComesToHaveBricks) {
    Restart();
    LoadYard("", "Wall: {template: Wall, with: {missing: 2}, position: [8, 0, 0.6]}");
    const BuildableWall& wall = *Scene::FindAll<BuildableWall>().front();
    const int bricks = wall.ActiveBricks();
    auto& prisoner = Spawn<Prisoner>("Prisoner", {8, 0, 0});
    prisoner.GiveBrick(Spawn<Brick>("Brick", {8, 0, 0}));
    MovePlayer({7, 0, 0});
    RunFrames(2);
    MovePlayer({-13, 0, 13});
    EXPECT_TRUE(RunUntil([&] { return wall.ActiveBricks() == bricks + 1; }, 12));
}

TEST_F(PrisonerTest, AWallThatHeRepairsOnHisWayToAnEnemyHoldsHimUpOnlyForItsBricks) {
    Restart();
    LoadYard("", "Wall: {template: Wall, with: {missing: 2}, position: [0, 0, 0.6]}");
    const BuildableWall& wall = *Scene::FindAll<BuildableWall>().front();
    const int bricks = wall.ActiveBricks();
    const Ref enemy = Dummy({-7, 0, 0});
    EnemyManager::Instance()->AddEnemy(*enemy);
    Prisoner& prisoner = Freed();
    ASSERT_EQ(prisoner.CurrentState(), State::Attacking);
    // He gets the brick after he has set out, and the wall lies beside the line from his cage at x
    // = 8 to the enemy at x = -7.
    prisoner.GiveBrick(Spawn<Brick>("Brick", prisoner.Object().Position()));
    ASSERT_TRUE(RunUntil([&] { return wall.ActiveBricks() == bricks + 1; }, 4));
    EXPECT_TRUE(RunUntil([&] { return !enemy; }, 6));
}

TEST_F(PrisonerTest, FightsThoseAtHisCageAndThenHuntsTheRest) {
    const Ref<EnemyBehaviour> enemies[] = {Dummy({9.2f, 0, 0}), Dummy({9, 0, 1}), Dummy({0, 0, -9})};
    for (const auto& enemy : enemies) EnemyManager::Instance()->AddEnemy(*enemy);
    const Prisoner& prisoner = Freed();
    EXPECT_TRUE(RunUntil([&] { return !enemies[0] && !enemies[1]; }, 6));
    EXPECT_TRUE(RunUntil([&] { return !enemies[2]; }, 7));
    EXPECT_EQ(prisoner.CurrentState(), State::Moving);
}

TEST_F(PrisonerTest, GivesUpAnEnemyHeCannotReachAndIgnoresItForAWhile) {
    EnemyManager::Instance()->AddEnemy(Dummy({0, 0, 21}));
    const Prisoner& prisoner = Freed();
    // The times add up: 4.8 seconds after his release he still attacks, at 5.2 he has given up, at
    // 9.7 he still ignores the enemy and at 11.2 he goes for it again.
    for (const auto [seconds, state] :
         {std::pair(4.8, State::Attacking), {0.4, State::Moving}, {4.5, State::Moving}, {1.5, State::Attacking}}) {
        RunFor(seconds);
        EXPECT_EQ(prisoner.CurrentState(), state) << Time::Now();
    }
}

TEST_F(PrisonerTest, FightsOnWhenTheEnemyHeStruckFallsBesideAnother) {
    // While he ignores enemies, after giving one up, only his weapon's turn to the next keeps him fighting.
    EnemyManager::Instance()->AddEnemy(Dummy({0, 0, 21}));
    const Prisoner& prisoner = Freed();
    // By 5.2 seconds he has given up, and he will not hunt again before 9.7, as the test above
    // times it.
    RunFor(5.2);
    ASSERT_EQ(prisoner.CurrentState(), State::Moving);
    const Vec3 at = prisoner.Object().Position();
    const Ref<EnemyBehaviour> enemies[] = {Dummy(at + Vec3(0.5f, 0, 0.5f)), Dummy(at + Vec3(-0.6f, 0, 0.6f))};
    ASSERT_TRUE(RunUntil([&] { return !enemies[0] || !enemies[1]; }, 4));
    RunFrames(2);
    EXPECT_EQ(prisoner.CurrentState(), State::Attacking);
    EXPECT_TRUE(RunUntil([&] { return !enemies[0] && !enemies[1]; }, 4));
}

}  // namespace
}  // namespace Tarnwick
