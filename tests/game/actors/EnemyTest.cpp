/*
 * Checks how zombies and kamikazes choose targets, strike and die, and how coins follow from a
 * death. The player's weapon is switched off from the start, so enemies end through the tests' own
 * calls or their own attacks. A typical test spawns enemies at set places, waits for a state or an
 * effect and then compares health, speed or coins. Loading a yard with a tower replaces the scene,
 * player included.
 */
#include "game/buildings/BuildableWall.h"
#include "game/buildings/DefendedTower.h"
#include "game/enemies/CoinChance.h"
#include "game/enemies/KamikazeBehavior.h"
#include "game/enemies/ZombieBehavior.h"
#include "tests/game/actors/ActorTest.h"

namespace Tarnwick {
namespace {

using State = ZombieBehavior::State;

class EnemyTest : public ActorTest {
protected:
    EnemyTest() { Disarm(); }

    static void Disarm() { Player().Object().FindInChildren<WeaponController>()->SetEnabled(false); }
    // References to the earlier player, level or enemies must not be used after this call. The new
    // player comes armed, so he is disarmed again.
    DefendedTower& LoadYardWithTower() {
        Restart();
        LoadYard("", "Tower: {template: Tower, position: [0, 0, 8]}");
        Disarm();
        return *Level().DefendedTower();
    }
};

TEST_F(EnemyTest, EveryZombieChasesThePlayerAndHurtsHimOnlyInItsRange) {
    for (const char* kind : {"Zombie", "RunnerZombie", "BruteZombie"}) {
        Player().ResetState();
        MovePlayer(Vec3(0.f));
        auto& zombie = Walker<ZombieBehavior>(kind, {4, 0, 4});
        ASSERT_TRUE(RunUntil([] { return !Player().HasFullHealth(); })) << kind;
        // Exactly one blow may have landed when the wait ends, and none may follow once he is out
        // of range.
        const int hp = Player().MaxHp() - zombie.Behaviour().Data().AttackDamage();
        EXPECT_EQ(Player().Hp(), hp) << kind;
        MovePlayer({-12, 0, -12});
        RunFor(2);
        EXPECT_EQ(Player().Hp(), hp) << kind;
        EXPECT_NEAR(glm::length(zombie.Object().Get<NavMeshAgent>().Velocity()), zombie.Behaviour().Data().Speed(),
                    0.05f);
        zombie.Behaviour().Kill(false, false, false);
    }
}

TEST_F(EnemyTest, AZombieStopsAtAWallKnocksItDownAndGoesOn) {
    auto& wall = Spawn<BuildableWall>("Wall", {0, 0, 5});
    auto& zombie = Walker<ZombieBehavior>("RunnerZombie", {0, 0, 9});
    ASSERT_TRUE(RunUntil([&] { return wall.Hp() < wall.MaxHealth(); }));
    EXPECT_NEAR(zombie.Object().Position().z, 5.9f, 0.15f);
    ASSERT_TRUE(RunUntil([&] { return !wall.IsAlive(); }, 20));
    EXPECT_TRUE(RunUntil([] { return !Player().HasFullHealth(); }));
}

TEST_F(EnemyTest, ACrowdSplitsBetweenPlayerAndTowerAndFindsRoomAroundIt) {
    DefendedTower& tower = LoadYardWithTower();
    // Enough health for the tower to outlast eight attackers until the last has found a place.
    tower.SetNewMaxHealth(10'000);
    MovePlayer({-12, 0, -12});
    std::vector<ZombieBehavior*> zombies;
    zombies.reserve(8);
    for (int i = 0; i < 8; ++i) {
        const int row = i / 4;
        zombies.push_back(&Walker<ZombieBehavior>("Zombie", {i % 4 + 5.f, 0, float(row)}));
    }
    const auto countIn = [&](State state) { return std::ranges::count(zombies, state, &ZombieBehavior::CurrentState); };
    RunFrames();
    EXPECT_GT(countIn(State::TargetingPlayer), 0);
    EXPECT_GT(countIn(State::TargetingBuilding), 0);
    // After this the zombies that had chosen the player must end at the tower too, for all eight
    // are counted there.
    for (ZombieBehavior* zombie : zombies) zombie->SetMoving(false, false);
    EXPECT_TRUE(RunUntil([&] { return countIn(State::AttackingBuilding) == 8; }, 20))
        << countIn(State::AttackingBuilding);
}

TEST_F(EnemyTest, AZombieSlowedByThePlayerThatTurnsOnAWallWalksOnAtFullSpeedOnceItFalls) {
    MovePlayer(Vec3(0.f));
    auto& zombie = Walker<ZombieBehavior>("Zombie", {0, 0, 4});
    ASSERT_TRUE(RunUntil([&] { return zombie.CurrentState() == State::AttackingPlayer; }));
    // The zombie came from z 4 towards the player in the middle, so the wall rises behind its back
    // and it has to turn from one target to the other.
    auto& wall = Spawn<BuildableWall>("Wall", zombie.Object().Position() + Axis::Forward * 0.8f);
    ASSERT_TRUE(RunUntil([&] { return zombie.CurrentState() == State::AttackingBuilding; }));
    MovePlayer({-12, 0, -12});
    wall.Destroy();
    RunFor(2);
    EXPECT_NEAR(glm::length(zombie.Object().Get<NavMeshAgent>().Velocity()), zombie.Behaviour().Data().Speed(), 0.05f);
}

// Both are marked before their first frame. The free one must not have moved after 1.4 seconds,
// but must have covered a metre by 2.4; the other starts within reach of the wall, and its wait
// must not make it drop that target.
TEST_F(EnemyTest, ARisingZombieWaitsAndOneThatRisesAtAWallKeepsAttackingIt) {
    Spawn("Wall", {0, 0, 5});
    auto& free = Walker<ZombieBehavior>("Zombie", {8, 0, 0});
    auto& atWall = Walker<ZombieBehavior>("Zombie", {0, 0, 5.8f});
    for (ZombieBehavior* zombie : {&free, &atWall}) zombie->Behaviour().MarkRisingFromGround();
    RunFor(1.4);
    EXPECT_THAT(free.Object().Position(), IsNear(Vec3(8, 0, 0), 0.05f));
    RunFor(1);
    EXPECT_LT(free.Object().Position().x, 7.f);
    EXPECT_EQ(atWall.CurrentState(), State::AttackingBuilding);
}

TEST_F(EnemyTest, AZombieThatTakesUpARebuiltWallAgainMakesOneFreshChoiceAtEachFall) {
    LoadYardWithTower();  // With a tower to choose, each choice is a draw.
    auto& wall = Spawn<BuildableWall>("Wall", {0, 0, 5});
    auto& zombie = Walker<ZombieBehavior>("Zombie", {0, 0, 5.8f});
    ASSERT_TRUE(RunUntil([&] { return zombie.CurrentState() == State::AttackingBuilding; }));
    zombie.SetEnabled(false);
    zombie.SetEnabled(true);  // From now on it hears of the wall's rebuilding.
    // Knocks the wall down but keeps its object, which the loop raises again.
    wall.Destroy();
    for (int rebuilt = 1; rebuilt <= 3; ++rebuilt) {
        wall.SetHealth(wall.MaxHealth());
        ASSERT_EQ(zombie.CurrentState(), State::AttackingBuilding);
        // A copy of the shared generator, advanced by one draw, foretells its next value if the
        // fall costs exactly one choice. A zombie that listened once more after each rebuilding
        // would draw several times and put the two out of step. No frame runs in between, so other
        // actors do not draw on their ticks.
        RandomGenerator oneChoice = Random();
        oneChoice.Range(0, 2);
        wall.Destroy();
        EXPECT_EQ(Random().Next(), oneChoice.Next()) << "after being rebuilt " << rebuilt << " times";
    }
}

TEST_F(EnemyTest, AKamikazeBlowsUpAtAWallHurtsAllInReachOnceAndLeavesNoCoins) {
    auto& wall = Spawn<BuildableWall>("Wall", {0, 0, 1.1f});
    const Ref kamikaze = Walker<KamikazeBehavior>("Kamikaze", {0, 0, 8});
    const int damage = kamikaze->Behaviour().Data().AttackDamage();
    wall.InteractZone().SetEnabled(false);
    ASSERT_TRUE(RunUntil([&] { return !kamikaze; }));
    // Time for a second blast or late coins to show, if there were any.
    RunFor(2);
    EXPECT_EQ(wall.Hp(), wall.MaxHealth() - damage);
    EXPECT_EQ(Player().Hp(), Player().MaxHp() - damage);
    EXPECT_TRUE(Scene::FindAll<Coin>(true).empty());
}

TEST_F(EnemyTest, AKamikazeStandsOffTheCrowdOnceTriggeredAndGoesOffThoughKilledInThatFrame) {
    KamikazeBehavior& kamikaze = Walker<KamikazeBehavior>("Kamikaze", {0, 0, 4});
    ASSERT_TRUE(RunUntil([&] { return kamikaze.HasTriggeredAttack(); }));
    EXPECT_FALSE(kamikaze.Object().Get<NavMeshAgent>().Enabled());
    kamikaze.Behaviour().Kill(false, false, false);
    // Called by hand in the frame of the kill: the blast must still do its full damage.
    kamikaze.Object().FindInChildren<EnemyAnimationProxy>()->Attack();
    EXPECT_EQ(Player().Hp(), Player().MaxHp() - kamikaze.Behaviour().Data().AttackDamage());
}

TEST_F(EnemyTest, ThePlayerCanOutrunAKamikazesFuseAndTheTowerCannot) {
    DefendedTower& tower = LoadYardWithTower();
    Ref kamikaze = Walker<KamikazeBehavior>("Kamikaze", {0, 0, -6});
    RunFrames();
    MovePlayer({0, 0, 13});
    ASSERT_TRUE(RunUntil([&] { return !kamikaze; }));
    EXPECT_LT(tower.Hp(), tower.MaxHealth());

    tower.Destroy();
    RunFrames();
    // The first blast may have hurt him, and the last check needs him to start with full health.
    Player().ResetState();
    kamikaze = Walker<KamikazeBehavior>("Kamikaze", {8, 0, 13});
    ASSERT_TRUE(RunUntil([&] { return kamikaze->HasTriggeredAttack(); }));
    MovePlayer({-2, 0, 13});
    ASSERT_TRUE(RunUntil([&] { return !kamikaze; }));
    EXPECT_TRUE(Player().HasFullHealth());
}

TEST_F(EnemyTest, CoinsReachTheWalletOneAfterAnotherOnceAndAreReused) {
    for (const int before : {0, 3}) {
        EnemyBehaviour& enemy = Dummy({5, 0, 5});
        enemy.InflictDamage(1000);
        enemy.InflictDamage(1000);
        RunFor(0.9);
        // Checks at 0.9, 1.16, 1.42 and 1.68 seconds find 0, 1, 2 and 3 new coins. The second blow
        // above falls on a dead enemy and must not pay again.
        for (int arrived = 0; arrived <= 3; ++arrived, RunFor(0.26))
            EXPECT_EQ(Game().Inventory().Coins(), before + arrived);
    }
    // Six coins were paid with three objects, so the second death used those of the first.
    EXPECT_EQ(Scene::FindAll<Coin>(true).size(), 3u);
}

TEST_F(EnemyTest, WithNoLivePoolForCoinsAKillingBlowStillEndsTheEnemyWithOneErrorAndNoCoins) {
    Scene::FindByName("CoinPool")->Destroy();
    RunFrames();
    EnemyBehaviour& enemy = Dummy({5, 0, 5});
    EnemyManager::Instance()->AddEnemy(enemy);
    const Ref dying(enemy);
    enemy.InflictDamage(1000);
    RunFor(2);
    EXPECT_FALSE(dying);
    EXPECT_FALSE(EnemyManager::Instance()->HasSpawnedEnemies());
    // One error for the whole drop, though three coins were due.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_EQ(Game().Inventory().Coins(), 0);
}

TEST_F(EnemyTest, AKillAllKeepsTheOthersListedWhileEachDeathIsHandledAndPaysAtOnce) {
    EnemyManager& manager = *EnemyManager::Instance();
    std::vector<bool> listed;
    for (const float x : {3.f, 6.f}) {
        EnemyBehaviour& enemy = Dummy({x, 0, 5});
        // Each handler asks during its own enemy's death, so even the last one must still be
        // listed then.
        enemy.OnDeathEvent.Subscribe(&enemy, [&](EnemyBehaviour&) { listed.push_back(manager.HasSpawnedEnemies()); });
        manager.AddEnemy(enemy);
    }
    manager.KillAllEnemies({.spawnCoins = true, .giveCoinsAtOnce = true});
    EXPECT_THAT(listed, testing::ElementsAre(true, true));
    EXPECT_FALSE(manager.HasSpawnedEnemies());
    EXPECT_EQ(Game().Inventory().Coins(), 6);
    RunFor(2);
    EXPECT_TRUE(Scene::FindAll<Coin>(true).empty());
}

TEST_F(EnemyTest, CoinWeightsAreUsedUpInOrderAndTheLastTakesTheRest) {
    const CoinChance full({0.5f, 0.25f, 0.25f, 0.f});
    // The weights add up to 0.5, 0.75 and 1. A draw equal to a limit still belongs to it, so 0.5
    // gives 0 coins, 0.6 gives 1 and 0.85 gives 2.
    for (const auto [draw, coins] : {std::pair(0.f, 0), {0.5f, 0}, {0.6f, 1}, {0.85f, 2}, {1.f, 2}}) {
        EXPECT_EQ(full.CoinAmountFor(draw), coins) << draw;
    }
    // Halfway from the default, which is no coins for certain: (1 + 0.5) / 2 = 0.75.
    EXPECT_EQ(CoinChance::Lerp(CoinChance(), full, 0.5f).ToString(), "[0.75, 0.125, 0.125, 0];");
    // Two weights reach just 0.4, so a draw of 0.9 falls to the last one given, index 1. Of the
    // five further down, the fifth does not count and index 3 takes the rest.
    EXPECT_EQ(CoinChance({0.2f, 0.2f}).CoinAmountFor(0.9f), 1);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("provided to coin chances a chance array of length 2, but required is 4!"));
    EXPECT_EQ(CoinChance({0, 0, 0, 0, 1}).CoinAmountFor(0.9f), 3);
}

}  // namespace
}  // namespace Tarnwick
