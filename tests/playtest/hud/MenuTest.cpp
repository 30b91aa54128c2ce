/*
 * Tests what is bought and set from the menu: skins, weapons, stat levels and the settings.
 * Wallets are filled with the price plus one coin, so that one purchase succeeds, the next is out
 * of reach and the remainder is exactly known. After a purchase several tests drop the unflushed
 * preferences and read them again, which shows that the goods and the payment were both stored at
 * once.
 */
#include "engine/rendering/Quality.h"
#include "engine/ui/widgets/Image.h"
#include "game/stats/PlayerStatsData.h"
#include "tests/playtest/hud/HudTest.h"

namespace Tarnwick::Playtest {
namespace {

using MenuTest = HudTest;

TEST_F(MenuTest, BuyingASkinEquipsAndStoresItAndTheOldOneCanBeWornAgain) {
    Launch(1);
    Wallet().SetCoins(Item("SkinRanger").CoinCost() + 1, true);
    Press("OpenShop");
    // The skin he already wears cannot be bought or put on again.
    EXPECT_FALSE(CanTap("SkinBuilder/Buy"));
    // The label names the first level at which the item is to be had, one after its last locked
    // level: 8 there reads as "Lv. 9" here.
    EXPECT_EQ(TextOf("SkinPirate/Lock/Text"), fmt::format("Lv. {}", Item("SkinPirate").EndUnlockLevel() + 1));
    EXPECT_FALSE(Shown("SkinPirate/Buy"));

    Press("SkinRanger/Buy");
    EXPECT_EQ(Hero().SkinEquipped()->Name(), "SkinRanger");
    EXPECT_TRUE(Shown("SkinRanger/Equipped") && !Shown("SkinBuilder/Equipped"));
    EXPECT_EQ(TextOf("Wallet/Amount"), "1");
    DropUnsavedPreferences();
    EXPECT_EQ(Preferences::GetInt("coins"), 1);
    EXPECT_EQ(Preferences::GetString("equipped_skin"), "SkinRanger");

    // On a skin that is owned, the same button puts it on.
    Press("SkinBuilder/Buy");
    EXPECT_EQ(Hero().SkinEquipped()->Name(), "SkinBuilder");
    EXPECT_TRUE(CanTap("SkinRanger/Buy"));
    // Owned but not worn: a dash, and no coin beside it that would read as a price.
    EXPECT_EQ(TextOf("SkinRanger/Cost"), "-");
    EXPECT_FALSE(Shown("SkinRanger/Currency"));
    Press("ToWeapons");
    // One coin is left, so the button is there but cannot be pressed.
    EXPECT_TRUE(Shown("WeaponShovel/Buy") && !CanTap("WeaponShovel/Buy"));
    EXPECT_TRUE(Shown("WeaponShovel/Currency"));
    // Putting the old skin back on was free.
    EXPECT_EQ(Wallet().Coins(), 1);
}

TEST_F(MenuTest, AVideoBuysAnUnlockedItemAndTheShopReopensOnItsLastTab) {
    Launch(PanLevel + 1);
    Press("OpenShop");
    Press("ToWeapons");
    // Videos watched out of videos needed.
    EXPECT_EQ(TextOf("WeaponPan/Cost"), "0/1");
    WatchVideoFor("WeaponPan/Buy");
    EXPECT_EQ(Hero().WeaponEquipped()->Name(), "WeaponPan");

    Press("Shop/Close");
    Press("OpenShop");
    EXPECT_TRUE(Shown("WeaponPan/Equipped"));
    // Opening the shop a second time must not add the cards again.
    EXPECT_EQ(Shown("Weapons/Entries")->Children().size(), Game().WeaponsList().size());
}

TEST_F(MenuTest, AStatLevelBoughtWithCoinsIsStoredTogetherWithTheWallet) {
    Launch(1);
    Wallet().SetCoins(Game().StatsData().CostOfLevel(2) + 1, true);
    Press("OpenSkills");
    EXPECT_FALSE(Shown("Health/BuyWithVideo"));
    Press("Health/BuyWithCoins");
    EXPECT_EQ(TextOf("Health/Level/Text"), "Lv. 2");
    // The single coin left does not pay for a level of another stat.
    EXPECT_FALSE(CanTap("Speed/BuyWithCoins"));
    DropUnsavedPreferences();
    EXPECT_EQ(Preferences::GetInt("PlayerHpLv"), 2);
    EXPECT_EQ(Preferences::GetInt("coins"), 1);
}

TEST_F(MenuTest, AVideoBuysTheLastStatLevelAndTheRowThenOffersNoMore) {
    // Stored before the launch, since the session reads it as it starts. From 7 a single video
    // reaches the last level.
    Store(R"({"PlayerCoinsLv": 7})");
    Launch(40);
    Press("OpenSkills");
    WatchVideoFor("Luck/BuyWithVideo");
    EXPECT_EQ(TextOf("Luck/Level/Text"), "Lv. Max");
    EXPECT_FALSE(Shown("Luck/BuyWithVideo") || Shown("Luck/BuyWithCoins") || Shown("Luck/VideoLock"));
}

TEST_F(MenuTest, TheSettingsSwitchSoundAndStepThroughTheQualityLevels) {
    // Music starts switched off and sounds on, so the two switches are tried in opposite
    // directions; quality 1 is one step above the lowest.
    Store(R"({"quality": 1, "music": 0})");
    Launch(1);
    Press("OpenSettings");
    EXPECT_FALSE(CanTap("Play"));
    const auto icon = [](std::string_view row) {
        return Shown(fmt::format("{}/Switch/Icon", row))->Get<Image>().GetSprite().Get();
    };
    const Sprite* soundsOn = icon("Sounds");
    const Sprite* musicOff = icon("Music");
    Press("Sounds/Switch");
    Press("Music/Switch");
    // The fallback of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(Preferences::GetInt("sounds", -1), 0);
    EXPECT_EQ(Preferences::GetInt("music", -1), 1);
    // Each row's icon tells on from off, not only its switch.
    EXPECT_NE(icon("Sounds"), soundsOn);
    EXPECT_NE(icon("Music"), musicOff);

    Press("Lower");
    EXPECT_EQ(Preferences::GetInt("quality", -1), 0);
    EXPECT_FALSE(CanTap("Lower"));
    // Starting from 0, the top is one press less than there are levels: two presses for three
    // levels.
    for (int level = 1; level < Quality::LevelCount(); ++level) Press("Higher");
    EXPECT_FALSE(CanTap("Higher"));
    EXPECT_EQ(TextOf("Quality/Value"), Quality::Current().name);
    Press("Settings/Close");
    EXPECT_TRUE(CanTap("Play"));
}

}  // namespace
}  // namespace Tarnwick::Playtest
