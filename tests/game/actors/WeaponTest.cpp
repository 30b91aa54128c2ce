/*
 * Sets dummies around the player or around a bare sensor and checks whom a weapon strikes, what
 * stops it and which entries and exits its range reports. The player attacks by himself once an
 * enemy is in reach, so the tests place targets and wait. A Ref to an enemy turns false when the
 * enemy is gone, which is how its fall is noticed.
 */
#include "game/buildings/BuildableWall.h"
#include "game/weapons/WeaponTriggerArea.h"
#include "tests/game/actors/ActorTest.h"

namespace Tarnwick {
namespace {

class WeaponTest : public ActorTest {
protected:
    static WeaponController& Weapon() { return *Player().Object().FindInChildren<WeaponController>(); }
};

TEST_F(WeaponTest, StrikesTheFirstToComeThenTheNearestAndStopsWhenNoneIsLeft) {
    const Ref first = Dummy({0, 0, 1.6f});
    // These frames let the weapon take its first target before the others appear. Near is closer,
    // at 1 against 1.6, yet must stay unhurt until the first has fallen.
    RunFrames(2);
    const Ref far = Dummy({-1.5f, 0, 0});
    const Ref near = Dummy({1, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return !first; }));
    EXPECT_EQ(near->Hp(), near->Data().Hp());
    ASSERT_TRUE(RunUntil([&] { return !near; }));
    EXPECT_EQ(far->Hp(), far->Data().Hp());
    EXPECT_TRUE(Player().IsAttacking());
    // Far is alive but out of reach now, and that alone must end the attack.
    far->Object().SetPosition({-5, 0, 0});
    RunFrames(2);
    EXPECT_FALSE(Player().IsAttacking());
}

TEST_F(WeaponTest, AZombieThatTouchesTheHeroOrNearlyIsStruckFromEverySide) {
    // Pressed against him, rings touching, and a short step further out.
    for (const float distance : {0.9f, 1.5f, 2.2f}) {
        for (int heading = 0; heading < 360; heading += 45) {
            SCOPED_TRACE(fmt::format("{} metres at {} degrees", distance, heading));
            const float angle = glm::radians(float(heading));
            // Heading 0 is along z and 90 along x. Eight headings at three distances make 24
            // separate encounters.
            const Ref enemy = Dummy(Vec3(std::sin(angle), 0, std::cos(angle)) * distance);
            EXPECT_TRUE(RunUntil([&] { return enemy->Hp() < enemy->Data().Hp(); }, 1.5));
            // The old enemy must be gone from the weapon's range before the next appears, or the
            // weapon could still be busy with it.
            enemy->Object().Destroy();
            RunFrames(2);
        }
    }
}

TEST_F(WeaponTest, AWallStopsABlowUntilItIsLow) {
    auto& wall = Spawn<BuildableWall>("Wall", {0, 0, 0.8f});
    const Ref enemy = Dummy({0, 0, 1.6f});
    RunFor(2);
    EXPECT_EQ(enemy->Hp(), enemy->Data().Hp());
    // Leaves 6 bricks of the whole wall, low enough for the blow to pass over to the enemy behind
    // it.
    wall.RemoveBricks(wall.BricksCount() - 6, true);
    EXPECT_TRUE(RunUntil([&] { return !enemy; }, 2));
}

TEST_F(WeaponTest, TheAxeFellsAllAroundWithOneBlow) {
    Spawn("AxePickup", Vec3(0.f));
    const Ref<EnemyBehaviour> near[] = {Dummy({0, 0, 1}), Dummy({1, 0, 1}), Dummy({-1, 0, 2})};
    const Ref far = Dummy({0, 0, 5});
    ASSERT_TRUE(RunUntil([&] { return !near[0]; }, 0.5));
    // No time passes after the first one's fall, so the other two must have died of the same blow.
    EXPECT_FALSE(near[1] || near[2]);
    EXPECT_EQ(far->Hp(), far->Data().Hp());
}

TEST_F(WeaponTest, ABlowAtATargetThatHasVanishedHitsNothingAndEndsTheAttack) {
    EnemyBehaviour& enemy = Dummy({0, 0, 1});
    // Two frames make the dummy the weapon's target before it is destroyed without having been
    // killed.
    RunFrames(2);
    enemy.Object().Destroy();
    RunFrames();
    EXPECT_FALSE(Weapon().PerformAttack());
    EXPECT_FALSE(Player().IsAttacking());
}

TEST_F(WeaponTest, ARangeTakesNoEnemyThatDiedAsItCameIn) {
    // Whatever strikes at the moment of entry, such as a mine, may be told of it before another range is.
    auto& killer = Spawn<WeaponTriggerArea>("EnemySensor", {10, 0, 10});
    auto& range = Spawn<WeaponTriggerArea>("EnemySensor", {10, 0, 10});
    // Both sensors share one place, so the dummy enters both. The test depends on the killer,
    // spawned first, being told first: the second range then meets an enemy that is already dead
    // and must neither report nor keep it.
    killer.EnemyEntered.Subscribe(&killer, [](EnemyBehaviour& enemy) { enemy.Kill(false, false, false); });
    int entries = 0;
    range.FirstEnemyEntered.Subscribe(&range, [&entries](EnemyBehaviour&) { ++entries; });
    RunFrames(2);
    Dummy({10, 0, 10});
    RunFor(0.5);
    EXPECT_EQ(entries, 0);
    EXPECT_TRUE(range.IsEmpty());
}

TEST_F(WeaponTest, ARangeTellsOfEveryEnemyThatLeavesItEvenOneThatHasJustDied) {
    auto& range = Spawn<WeaponTriggerArea>("EnemySensor", {10, 0, 10});
    std::string events;
    range.AreaIsEmpty.Subscribe(&range, [&events] { events += "empty "; });
    range.EnemyLeft.Subscribe(&range, [&events](EnemyBehaviour&) { events += "left "; });
    EnemyBehaviour& enemy = Dummy({10, 0, 10});
    RunFrames(2);
    enemy.Kill(false, false, false);
    EXPECT_TRUE(range.IsEmpty());
    // The dead enemy no longer counts at once, but nothing is reported while its body lies in the
    // range. Both events come when the body is moved out, "empty" before "left".
    EXPECT_EQ(events, "");
    enemy.Object().SetPosition({20, 0, 20});
    RunFrames();
    EXPECT_EQ(events, "empty left ");
}

}  // namespace
}  // namespace Tarnwick
