/*
 * Plays the offers that a video pays for, and the interstitials between levels, by tapping buttons
 * by name and watching what comes up. The outcome is read from the wallet, the hero and the level
 * number, or from the journal where it matters which ad was asked for. Matches are ended directly
 * through Match or by killing the hero, so a test reaches a result screen without playing.
 */
#include "game/shop/ItemShopData.h"
#include "game/stats/PlayerStatsData.h"
#include "tests/playtest/GameTest.h"

namespace Tarnwick::Playtest {
namespace {

using testing::SizeIs;

/// Rewarded videos and interstitials through the real screens, SDK and phone.
class RewardTest : public GameTest {
protected:
    // The coins go in before the match ends, so that the result screen has them to multiply.
    void Win(int coins) {
        Wallet().AddCoins(coins, false);
        Match().EndMatch(true);
    }
    void WaitForMatch() {
        RunUntil([] { return Match().IsMatchGoing(); });
    }
};

TEST_F(RewardTest, TheWheelMultipliesOnceAndAReplayCostsAVideo) {
    Boot(3);
    StartMatch();
    Win(10);
    Tap("Claim");
    WatchAd();
    RunFor(3);
    const int coins = Wallet().Coins();
    // The ten coins of the match times 2, 3, 4 or 5, on top of an empty wallet.
    EXPECT_THAT(coins, testing::AnyOf(20, 30, 40, 50));
    EXPECT_FALSE(Touches::FindButton("Claim"));

    Tap("Replay");
    WatchAd();
    WaitForMatch();
    EXPECT_EQ(Wallet().Coins(), coins);
    EXPECT_THAT(Journal({R"("to":"mediation")", "RV_CoinWheel"}), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(Journal({R"("to":"mediation")", "RV_ReplayLevelAfterWin"}), testing::Not(testing::IsEmpty()));
}

TEST_F(RewardTest, AfterALossVideosBuyBricksAShieldOrTheNextLevel) {
    Boot(3);
    StartMatch();
    Hero().Kill();
    Tap("RetryWithBricks");
    WatchAd();
    WaitForMatch();
    EXPECT_EQ(Hero().BricksCarried(), 10);

    Hero().Kill();
    Tap("RetryWithShield");
    WatchAd();
    WaitForMatch();
    EXPECT_TRUE(Hero().IsInvincible());
    // The ten bricks belonged to the retry before; this one brings the shield alone.
    EXPECT_EQ(Hero().BricksCarried(), 0);

    Hero().Kill();
    Tap("SkipLevel");
    WatchAd();
    EXPECT_EQ(Levels().LevelNumber(), 4);
    StartMatch();
    // The shield was for one match and does not follow him into the next level.
    EXPECT_FALSE(Hero().IsInvincible());
}

TEST_F(RewardTest, VideosBuyASkillAndTheItemThatALevelUnlocks) {
    Boot();
    const auto& weapons = GameManager::Instance()->WeaponsList();
    const auto item = std::ranges::find_if(weapons, [](const auto& weapon) { return weapon->IsAdUnlocked(); });
    const std::string name = (*item)->Name();
    // Starts at the last level before the item unlocks, so that the win further down is the one
    // that offers it.
    Boot((*item)->EndUnlockLevel());

    Tap("OpenSkills");
    Tap("BuyWithVideo");
    WatchAd();
    EXPECT_EQ(GameManager::Instance()->StatsData().HpLevel(), 2);
    Tap("Close");

    StartMatch();
    Win(0);
    Tap("TakeItem");
    WatchAd();
    Tap("Continue");
    Tap("NextLevel");
    // A new start shows that the weapon was stored and not merely put into his hand.
    Boot();
    EXPECT_EQ(Hero().WeaponEquipped()->Name(), name);
}

TEST_F(RewardTest, AVideoThatIsCancelledFailsOrIsMissingPaysNothingAndGivesTheGameBack) {
    for (const std::string_view ads : {"{outcome: cancel}", "{outcome: fail}", "{fill: false}"}) {
        SCOPED_TRACE(ads);
        // Doubled braces are how fmt writes single ones, so the second line of the profile reads
        // remoteConfig: {}.
        Boot(3, fmt::format("ads: {}\nremoteConfig: {{}}", ads));
        StartMatch();
        Hero().Kill();
        Tap("SkipLevel");
        // An ad that opened has to be closed and a missing one leaves a popup to confirm. Tapping
        // whichever is there serves all three cases, until time runs at full speed and Retry is
        // back.
        RunUntil([] {
            Touches::TapAny({"CloseAd", "Ok"});
            return Time::Scale() == 1.f && Touches::FindButton("Retry");
        });
        EXPECT_EQ(Levels().LevelNumber(), 3);
        EXPECT_FALSE(AudioListener::IsPaused());
    }
}

TEST_F(RewardTest, InterstitialsBeginWithLevelSix) {
    Boot(5, R"(remoteConfig: {INTERSTITIALS_ACTIVE: "true"})");
    StartMatch();
    Win(0);
    RunFor(3);
    EXPECT_EQ(Time::Scale(), 1.f);

    Tap("NextLevel");
    StartMatch();
    Win(0);
    RunFor(0.9);
    EXPECT_FALSE(Touches::FindButton("NextLevel")) << "A tap must not race the ad.";
    // Together with the 0.9 seconds above this makes 1.1, just past the second for which the
    // buttons are held back.
    RunFor(0.2);
    WatchAd();
    Tap("NextLevel");
    // One for two wins: the win on level five showed none.
    EXPECT_THAT(Journal({R"("ad_impression")"}), SizeIs(1));
}

}  // namespace
}  // namespace Tarnwick::Playtest
