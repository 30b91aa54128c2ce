/*
 * Pays for turrets with bricks and checks their tiers, their archers and bolts, and what becomes
 * of an arrow that loses its target. Bricks go through Deliver(), which walks the player to the
 * turret and away again, whereas AdvanceLevel() raises a tier at once without payment. Levels
 * count from 0, so the last one is the number of tiers less one.
 */
#include "game/turrets/ArcherTurret.h"
#include "game/turrets/BallistaTurret.h"
#include "tests/game/actors/ActorTest.h"

namespace Tarnwick {
namespace {

class TurretTest : public ActorTest {
protected:
    // Stands the player behind the turret for long enough to hand over the bricks one after
    // another: 40 bricks get 0.5 + 0.13 * 40 = 5.7 seconds. He then walks off, so that bricks
    // given to him later are not taken until the next delivery.
    void Deliver(const UpgradableTurret& turret, int bricks, float distance) {
        GiveBricks(bricks);
        MovePlayer(turret.Object().Position() - Axis::Forward * distance);
        RunFor(0.5 + 0.13 * bricks);
        MovePlayer({0, 0, -12});
        RunFrames();
    }
};

TEST_F(TurretTest, TheTowerTakesExactlyItsPricesGrowsHealsAndStopsAtItsLastTier) {
    auto& turret = Spawn<ArcherTurret>("Tower", {0, 0, 8});
    const auto& tiers = Content::Load<ArcherTurretData>("TowerTiers").Levels();
    for (const auto& tier : tiers) {
        const int level = turret.CurrentLevel();
        Deliver(turret, tier.BricksCost - 1, 2);
        EXPECT_EQ(turret.CurrentLevel(), level);
        // Damage done just before the last brick shows that growing also restores health, up to
        // the new tier's full value.
        turret.DefendedTower().InflictDamage(30);
        Deliver(turret, 1, 2);
        EXPECT_EQ(turret.DefendedTower().Hp(), tier.Health);
        EXPECT_EQ(std::ssize(turret.Object().FindAllInChildren<Archer>()), tier.Archers);
    }
    // At the last tier the turret must take no more bricks, so these two stay with the player, and
    // a direct call to advance changes nothing either.
    Deliver(turret, 2, 2);
    turret.AdvanceLevel();
    EXPECT_EQ(Player().BricksCarried(), 2);
    EXPECT_EQ(turret.CurrentLevel(), std::ssize(tiers) - 1);
    // A new tier replaces the model of the one before it and is not added beside it.
    EXPECT_EQ(turret.Object().FindAllInChildren<TurretTierReferences>().size(), 1u);
}

TEST_F(TurretTest, ATierWithMoreArchersThanPlacesIsRefusedAtLoad) {
    AddContent("ArcherTurretData Crowded: {levels: [{archers: 3, bricksCost: 1, damage: 1, tierPrefab: TowerTier2}]}");
    EXPECT_THAT([] { Content::Load<ArcherTurretData>("Crowded"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("more archers")));
}

TEST_F(TurretTest, TheLevelsCapStopsBothKindsEarly) {
    Restart();
    LoadYard("maxTurretLevel: 2,");
    for (UpgradableTurret* turret :
         {&Spawn<UpgradableTurret>("Tower", {0, 0, 8}), &Spawn<UpgradableTurret>("Ballista", {8, 0, 0})}) {
        Deliver(*turret, 40, 1.15f);
        // A cap of 2 allows two tiers, which are levels 0 and 1.
        EXPECT_EQ(turret->CurrentLevel(), 1);
        EXPECT_TRUE(turret->IsMaxed());
    }
    // The player got 40 bricks for each turret, and two tiers of each took 15 and 13, so 52 of the
    // 80 are left.
    EXPECT_EQ(Player().BricksCarried(), 80 - 15 - 13);
}

TEST_F(TurretTest, ArchersClearTheirRangeEvenWhenTheTowerGrowsInMidShot) {
    auto& turret = Spawn<ArcherTurret>("Tower", {0, 0, 8});
    const Ref<EnemyBehaviour> inRange[] = {Dummy({4, 0, 8}, "BruteZombie"), Dummy({-5, 0, 8})};
    const Ref outOfRange = Dummy({12, 0, 8});
    RunFrames();
    // The tower grows twice, 0.55 seconds apart, so that the second growth falls while a shot is
    // under way.
    turret.AdvanceLevel();
    RunFor(0.55);
    turret.AdvanceLevel();
    RunFor(1.3);
    // The new archer alone could have hit only once by now.
    EXPECT_EQ(inRange[0]->Hp(), inRange[0]->Data().Hp() - 14);
    EXPECT_TRUE(RunUntil([&] { return !inRange[0] && !inRange[1]; }, 20));
    EXPECT_EQ(outOfRange->Hp(), outOfRange->Data().Hp());
    // Arrows still in the air get a second to finish. One that has lost its target is gone after
    // half of that.
    RunFor(1);
    EXPECT_TRUE(Scene::FindAll<Arrow>().empty());
}

TEST_F(TurretTest, ABallistaShootsOnlyOnceItIsPaidForAndGrown) {
    auto& ballista = Spawn<BallistaTurret>("Ballista", {8, 0, 0});
    const Ref enemy = Dummy({8, 0, 4});
    Deliver(ballista, ballista.CurrentBrickCost() - 1, 0);
    Deliver(ballista, 1, 0);
    EXPECT_EQ(ballista.CurrentLevel(), 0);
    // Level 0 is paid for, but the ballista is still growing and must not shoot yet.
    EXPECT_FALSE(ballista.IsActivated());
    EXPECT_EQ(enemy->Hp(), enemy->Data().Hp());
    EXPECT_TRUE(RunUntil([&] { return !enemy; }, 4));
}

TEST_F(TurretTest, AnArrowWhoseTargetDiesOrVanishesFliesOnStraightForHalfASecond) {
    for (const bool dies : {true, false}) {
        EnemyBehaviour& enemy = Dummy({10, 0, 5});
        const Ref arrow = Spawn<Arrow>("Arrow", {0, 1, 5});
        arrow->Shoot(enemy, 10, 5);
        RunFor(0.2);
        dies ? enemy.Kill(false, false, false) : enemy.Object().Destroy();
        RunFor(0.4);
        // The arrow covers 10 units a second: 0.2 + 0.4 seconds bring it from x = 0 to x = 6,
        // still at its starting height. The target went at 0.2 seconds, so the arrow is there at
        // 0.6 and gone by 0.8.
        EXPECT_THAT(arrow->Object().Position(), IsNear(Vec3(6, 1, 5), 0.25f));
        RunFor(0.2);
        EXPECT_FALSE(arrow);
    }
}

}  // namespace
}  // namespace Tarnwick
