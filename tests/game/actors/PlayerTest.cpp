/*
 * Tests the player through running, dying and being reset, timed powers, the bricks he carries,
 * and the skins and weapons he wears. The tests act by his public calls, the stick and the stored
 * preferences, and read the outcome from his place, health, animation or the objects in the scene.
 * Steps within a test build on each other, so their order matters.
 */
#include "engine/core/Preferences.h"
#include "game/hud/widgets/UIHealthBar.h"
#include "game/shop/ItemShopData.h"
#include "game/stats/PlayerStatsData.h"
#include "tests/game/actors/ActorTest.h"

namespace Tarnwick {
namespace {

class PlayerTest : public ActorTest {
protected:
    static UIHealthBar& HealthBar() { return *Player().Object().FindInChildren<UIHealthBar>(); }
    // Starts at x -10 and returns how far he came from there, so 0 means he did not move. He stays
    // where he stopped, with the stick released.
    float DistanceRunIn(double seconds) {
        MovePlayer({-10, 0, 0});
        Steer({1, 0});
        RunFor(seconds);
        Steer({0, 0});
        return Player().Object().Position().x + 10.f;
    }
};

TEST_F(PlayerTest, RunsWhereTheStickPointsAndFacesAnEnemyInRangeMeanwhile) {
    EXPECT_NEAR(DistanceRunIn(1), 5.f, 0.15f);
    EXPECT_THAT(Player().Object().Forward(), IsNear(Axis::Right, 0.01f));

    const Vec3 start = Player().Object().Position();
    // The enemy stands behind him as he runs on, so running and facing go opposite ways.
    Dummy(start + Vec3(0, 0, -1));
    Steer({0, 1});
    RunFrames(4);
    EXPECT_GT(Player().Object().Position().z, start.z + 0.25f);
    EXPECT_THAT(Player().Object().Forward(), IsNear(-Axis::Forward, 0.01f));
}

TEST_F(PlayerTest, DiesOnceAndStandsStillUntilHeIsResetWithHisUpgradedHealth) {
    int deaths = 0;
    const auto listening = Player().DiedEvent.Subscribe([&] { ++deaths; });
    GiveBricks(3);
    Player().InflictDamage(20);
    Player().AddHp(-5);
    Player().AddHp(50);
    EXPECT_TRUE(Player().HasFullHealth());
    Player().InflictDamage(1000);
    // Neither a further blow nor healing may count once he is dead.
    Player().InflictDamage(1);
    Player().AddHp(50);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Player().Hp(), 0);
    EXPECT_EQ(DistanceRunIn(0.5), 0.f);
    EXPECT_EQ(Player().ModelReferences().Animator().StateName(), "Dead");

    const int oldMaximum = Player().MaxHp();
    Game().StatsData().IncreaseLevel(StatType::Hp);
    Player().ResetState();
    EXPECT_GT(DistanceRunIn(0.5), 2.f);
    EXPECT_EQ(Player().ModelReferences().Animator().StateName(), "Run");
    EXPECT_TRUE(Scene::FindAll<Brick>().empty());
    // The yard's Hp rises from 100 to 120, so he loses 20 and the bar shows 100 / 120, about 0.83.
    // A bar still measured by the old maximum would look full.
    Player().InflictDamage(Player().MaxHp() - oldMaximum);
    EXPECT_NEAR(HealthBar().Fill(), float(oldMaximum) / float(Player().MaxHp()), 0.001f);
    EXPECT_LT(HealthBar().Fill(), 1.f);
}

TEST_F(PlayerTest, AResetTakesAwayADrinkHalfDrunkAndADeathThatFollowedAnotherReset) {
    const SceneObject& bottle = Player().Object().FindInChildren<DrinkBottle>(true)->Object();
    Player().GiveDrinkBottle(DrinkBottle::Type::Shield);
    RunFor(0.3);
    Player().ResetState();
    EXPECT_FALSE(bottle.IsActive());
    RunFor(1);
    EXPECT_FALSE(Player().IsInvincible()) << "The clip that was under way must not serve the drink.";

    // Reset and killed again within one frame while lying down, he stays down; the next reset gets him up for good.
    Player().Kill();
    RunFrames();
    Player().ResetState();
    Player().Kill();
    RunFrames();
    EXPECT_EQ(Player().ModelReferences().Animator().StateName(), "Dead");
    Player().ResetState();
    EXPECT_GT(DistanceRunIn(0.5), 2.f);
    EXPECT_EQ(Player().ModelReferences().Animator().StateName(), "Run");
}

TEST_F(PlayerTest, APowerGivenAgainStartsAfreshAndAResetEndsThemAll) {
    const auto giveAll = [] {
        Player().GiveInvincibility(2);
        Player().GiveBonusSpeed(1.5f, 2);
        Player().GiveSpecialWeapon(2);
    };
    // Adds three yes-or-no answers, so 3 means that every power is on.
    const auto powers = [] { return Player().IsInvincible() + Player().IsSpedUp() + Player().HasSpecialWeapon(); };
    Game().StatsData().IncreaseLevel(StatType::Speed);
    // 5 metres a second times the second level's 1.2 is 6, and 9 with the bonus.
    const float speed = 5.f * Game().StatsData().Speed();
    giveAll();
    EXPECT_NEAR(DistanceRunIn(1), 1.5f * speed, 0.2f);
    giveAll();
    // 2.5 seconds after the first giving and 1.5 after the second: powers of 2 seconds are still
    // on only if the second began anew. Another 0.6 takes them past their end.
    RunFor(1.5);
    Player().InflictDamage(10);
    EXPECT_TRUE(Player().HasFullHealth());
    EXPECT_EQ(powers(), 3);
    RunFor(0.6);
    EXPECT_EQ(powers(), 0);
    EXPECT_NEAR(DistanceRunIn(1), speed, 0.15f);

    giveAll();
    Player().ResetState();
    EXPECT_EQ(powers(), 0);
}

TEST_F(PlayerTest, StacksTheBricksHeWalksOverButNotOneThatIsTaken) {
    Brick& first = Spawn<Brick>("Brick", {0.5f, 0, 0});
    Brick& second = Spawn<Brick>("Brick", {0, 0, 0.5f});
    Spawn<Brick>("Brick", {5, 0, 0});
    RunFor(0.5);
    // He has picked this one up already, so it must not be stacked twice.
    Player().GiveBrick(first);
    EXPECT_EQ(Player().BricksCarried(), 2);
    EXPECT_THAT(first.Object().LocalPosition(), IsNear(Vec3(0.f), 0.001f));
    EXPECT_THAT(second.Object().Position() - first.Object().Position(),
                IsNear(Axis::Up * first.Data().offsetHeight, 0.001f));

    int arrivals = 0;
    const auto listening = second.MovedToTargetEvent.Subscribe([&](Brick&) { ++arrivals; });
    EXPECT_EQ(Player().RetrieveBrick(Level().Object(), true), &second);
    second.MoveTo({3, 1, 3}, Vec3(0.f));
    RunFor(0.5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(second.Object().Position(), IsNear(Vec3(3, 1, 3), 0.001f));
    // One brick is left; asking for three must simply empty the stack, and a retrieval then yields
    // null.
    Player().RemoveBricks(3);
    EXPECT_EQ(Player().RetrieveBrick(Vec3(0.f), Vec3(0.f)), nullptr);
}

TEST_F(PlayerTest, KeepsHisBricksAndHisFightingThroughEverySkinAndWeaponWithoutLeavingAnythingBehind) {
    GiveBricks(2);
    const auto tryAll = [this] {
        for (const auto& skin : Game().SkinsList()) Player().ChangeSkin(skin), RunFrames(2);
        for (const auto& weapon : Game().WeaponsList()) Player().EquipFlavorWeapon(weapon), RunFrames(2);
        return Scene::ObjectCount();
    };
    // Two passes must end with the same number of objects; a skin or weapon left behind by a
    // change would raise the second count.
    EXPECT_EQ(tryAll(), tryAll());
    EXPECT_EQ(Player().ModelReferences().BrickPoint().FindAllInChildren<Brick>().size(), 2u);
    const Ref enemy = Dummy({0, 0, 1});
    EXPECT_TRUE(RunUntil([&] { return !enemy; }, 2));
}

TEST_F(PlayerTest, AWeaponEquippedUnderTheAxeWaitsInItsHolderUntilTheAxeIsGone) {
    const auto shownWeapons = [] { return Player().Object().FindAllInChildren<WeaponEffectController>().size(); };
    const WeaponController& weapon = *Player().Object().FindInChildren<WeaponController>();
    const WeaponData& club = weapon.Data();
    Player().GiveSpecialWeapon(1);
    Player().EquipFlavorWeapon(Game().WeaponsList().back());
    RunFrames(2);
    EXPECT_EQ(shownWeapons(), 1u);
    // Still the axe's data, while the weapon just equipped stays hidden.
    EXPECT_FALSE(weapon.Data().IsSingleTarget());
    RunFor(1.1);
    EXPECT_EQ(shownWeapons(), 1u);
    // Compares addresses: after the change of weapon he fights with the same data object as
    // before.
    EXPECT_EQ(&weapon.Data(), &club);
}

TEST_F(PlayerTest, OwnsTheDefaultsAtFirstAndLaterWearsWhatIsStoredIfItExists) {
    const std::string defaultWeapon = Player().WeaponEquipped()->Name();
    EXPECT_TRUE(Player().WeaponEquipped()->IsOwned() && Player().SkinEquipped()->IsOwned());
    EXPECT_EQ(Preferences::GetString("equipped_skin"), Player().SkinEquipped()->Name());

    const std::string skin = Game().SkinsList().back()->Name();
    Preferences::SetString("equipped_skin", skin);
    // No weapon has this name, so loading must put the default's name back into the store.
    Preferences::SetString("equipped_weapon", "NoSuchThing");
    Restart();
    LoadYard();
    EXPECT_EQ(Player().SkinEquipped()->Name(), skin);
    EXPECT_EQ(Preferences::GetString("equipped_weapon"), defaultWeapon);
}

}  // namespace
}  // namespace Tarnwick
