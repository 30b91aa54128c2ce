/*
 * Checks power-ups, the vending machine, the ground bomb, the level's edge and the player's
 * interaction zone by moving the player, dummies or decoys into them and letting frames run. A
 * move takes effect on a trigger over the next frames, so moves are followed by RunFrames or
 * RunFor before the outcome is read. Effects are read back from the player himself: his health,
 * invincibility, speed, coins and the images he carries.
 */
#include "engine/ui/widgets/Image.h"
#include "game/props/GroundBomb.h"
#include "game/props/Powerups.h"
#include "game/props/VendingMachine.h"
#include "tests/game/actors/ActorTest.h"

namespace Tarnwick {
namespace {

class PropTest : public ActorTest {
protected:
    /// Looks like an enemy to a trigger, but has no enemy behind it.
    static SceneObject& Decoy(Vec3 position) {
        AddContent(R"(Template PropTestDecoy:
            {tag: Enemy, layer: Enemy, CapsuleCollider: {radius: 0.4, height: 1.7, collidesWith: [Zone, Sensor, Hazard]}})");
        return Spawn("PropTestDecoy", position);
    }
};

TEST_F(PropTest, EachPowerUpWorksOnceAndAppearsOnlyWhenItIsOfUse) {
    // The question goes to the template's prototype, so asking it puts nothing into the scene.
    const auto canSpawn = [](const char* name) { return Template<Collectable>(name).Prototype().CanBeSpawned(); };
    EXPECT_FALSE(canSpawn("HealPowerup"));
    Player().InflictDamage(50);
    int pickUps = 0;
    for (const char* name : {"HealPowerup", "ShieldPowerup", "SpeedupPowerup"}) {
        EXPECT_TRUE(canSpawn(name)) << name;
        auto& powerup = Spawn<Collectable>(name, {5, 0, 0});
        powerup.PickedUpEvent.Subscribe(powerup, [&](Collectable&) { ++pickUps; });
    }
    // A shield and a speed-up are now lying in the scene, and while one of a kind waits there, no
    // second one may be spawned.
    EXPECT_FALSE(canSpawn("ShieldPowerup") || canSpawn("SpeedupPowerup"));
    // Spawned without asking CanBeSpawned, this second shield is reported as an error. It lies
    // away from the player and is the one Collectable left at the end.
    Spawn("ShieldPowerup", {9, 0, 9});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("There should not be more than 1 shield spawned!"));

    MovePlayer({5, 0, 0});
    RunFrames(2);
    EXPECT_EQ(pickUps, 3);
    // He lost 50 and ends 10 short of his maximum, so the heal gave back 40.
    EXPECT_EQ(Player().Hp(), Player().MaxHp() - 10);
    EXPECT_TRUE(Player().IsInvincible() && Player().IsSpedUp());
    EXPECT_TRUE(canSpawn("SpeedupPowerup"));
    EXPECT_EQ(Scene::FindAll<Collectable>().size(), 1u);
}

TEST_F(PropTest, TheMachineServesALivePlayerWhoStaysForAsLongAsHeCanPayAndNeverAHeal) {
    const auto& machine = Spawn<VendingMachine>("VendingMachine", {0, 0, 1.2f});
    Game().Inventory().SetCoins(16, false);
    // A drink costs 2 coins, so 16 coins buy eight, the last at left = 0. A round lasts 15.02
    // seconds, within which the last effect must have run out and the next drink been served.
    for (int left = 14; left >= 0; left -= 2) {
        RunFor(1);
        EXPECT_EQ(Game().Inventory().Coins(), left);
        // Two bools that differ mean exactly one of the two effects, so a heal, which gives
        // neither, would fail here too.
        EXPECT_NE(Player().IsInvincible(), Player().IsSpedUp());
        RunFor(14.02);
    }
    RunFor(1);
    EXPECT_TRUE(machine.IsDrinkReady());
    EXPECT_FALSE(Player().IsInvincible() || Player().IsSpedUp());

    Game().Inventory().SetCoins(4, false);
    Player().Kill();
    // He leaves and comes back so that the machine sees a new arrival, this time of a dead player
    // who could pay.
    MovePlayer({8, 0, 8});
    RunFrames(2);
    MovePlayer(Vec3(0.f));
    RunFor(1);
    EXPECT_EQ(Game().Inventory().Coins(), 4);
    EXPECT_TRUE(machine.IsDrinkReady());
}

TEST_F(PropTest, EveryDrinkShowsOverThePlayerWhatItGaveWithinASecondAndThenGoes) {
    const auto pictures = [] {
        std::set<const Sprite*> shown;
        for (const Image* image : Player().Object().FindAllInChildren<Image>()) shown.insert(image->GetSprite().Get());
        return shown;
    };
    const std::set<const Sprite*> before = pictures();
    std::set<std::set<const Sprite*>> signs;
    for (const auto drink : {DrinkBottle::Type::Heal, DrinkBottle::Type::Shield, DrinkBottle::Type::Speed}) {
        Player().GiveDrinkBottle(drink);
        RunFor(1);
        std::set<const Sprite*> sign;
        // What is left after taking away the images he had before is the sign of this drink.
        // set_difference needs both ranges sorted, which a std::set is.
        std::ranges::set_difference(pictures(), before, std::inserter(sign, sign.end()));
        EXPECT_FALSE(sign.empty());
        signs.insert(sign);
        RunFor(2);
        EXPECT_EQ(pictures(), before);
    }
    EXPECT_EQ(signs.size(), 3u) << "each drink shows a sign of its own";
}

TEST_F(PropTest, AMineNeedsThePlayerToArmItAndAnEnemyToSetItOffAndComesBack) {
    const auto& mine = Spawn<GroundBomb>("GroundBomb", {6, 0, 0});
    const SceneObject& blink = *mine.Object().FindDescendant("Blink");
    const Ref passerBy = Dummy({6, 0, 0});
    const Ref farOff = Dummy({6, 0, 5});
    // Two frames on the mine and two off it, so that both the entry and the exit are noticed.
    const auto visit = [this](SceneObject& object, Vec3 afterwards) {
        for (const Vec3& place : {Vec3(6, 0, 0), afterwards}) {
            object.SetPosition(place);
            RunFrames(2);
        }
    };
    // An enemy crossing the unarmed mine does nothing. The player's first visit arms it, and his
    // second must neither disarm it nor set it off.
    visit(passerBy->Object(), {8.5f, 0, 0});
    visit(Player().Object(), Vec3(0.f));
    visit(Player().Object(), Vec3(0.f));
    EXPECT_TRUE(mine.IsArmed() && blink.IsActive());
    EXPECT_TRUE(passerBy);

    Decoy({6, 0, 0.5f});  // Sets the mine off and is skipped by the blast.
    Dummy({6, 0, 0});
    RunFrames(2);
    // The passer-by was left 2.5 units from the mine and dies in the blast, while the dummy 5
    // units away keeps its full health.
    EXPECT_FALSE(passerBy);
    EXPECT_FALSE(blink.IsActive()) << "The warning goes with the mine.";
    EXPECT_EQ(farOff->Hp(), farOff->Data().Hp());
    // Stepping on the spent mine at once does not arm it, but after 15 seconds it does.
    visit(Player().Object(), Vec3(0.f));
    EXPECT_FALSE(mine.IsArmed());
    RunFor(15);
    visit(Player().Object(), Vec3(0.f));
    EXPECT_TRUE(mine.IsArmed());
}

TEST_F(PropTest, WhoeverFallsOffTheLevelDiesShieldOrNot) {
    const Ref enemy = Dummy({30, -6, 0});
    Decoy({-30, -6, 0});
    Player().GiveInvincibility(10);
    MovePlayer({20, 0, 0});
    ASSERT_TRUE(RunUntil([] { return !Player().IsAlive(); }, 2));
    // After his death the player is back at the origin and no longer where he fell.
    EXPECT_THAT(Player().Object().Position(), IsNear(Vec3(0.f), 0.05f));
    EXPECT_FALSE(enemy);
}

TEST_F(PropTest, ASphereZoneFindsThePlayerByAScanInItsOwnSizeAndLosesHimOnlyWhenSwitchedOff) {
    auto& zone = Spawn<PlayerInteractionZone>("RoundZone", {7, 0, 7});
    std::string events;
    zone.PlayerEntered.Subscribe(zone, [&] { events += "in "; });
    zone.PlayerExited.Subscribe(zone, [&] { events += "out "; });
    // A scan looks in the zone's own size: a scale is the trigger's alone.
    zone.Object().SetLocalScale(3.f);
    MovePlayer({7, 0, 8.6f});
    zone.ScanZoneForPlayer();
    zone.Object().SetLocalScale(1.f);
    zone.ScanZoneForPlayer();
    MovePlayer({7, 0, 7});
    zone.ScanZoneForPlayer();
    RunFrames(2);
    zone.SetEnabled(false);
    RunFrames(2);
    zone.SetEnabled(true);
    RunFrames(2);
    zone.SetEnabled(true);
    RunFrames(2);
    // The first "in" comes from scanning, "out" from switching off and the second "in" from
    // switching on again. Enabling what is enabled already adds nothing.
    EXPECT_EQ(events, "in out in ");
    // The handler writes to events, which ends with this function, while the zone lives on into
    // the teardown and could still report an exit.
    zone.PlayerExited.Clear();
}

}  // namespace
}  // namespace Tarnwick
