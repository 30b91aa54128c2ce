/*
 * Tests the pages that follow a match: won, lost, the offer of an item and the fortune wheel. A
 * test launches a level, ends the match with Finish and then reads or taps the page through the
 * path helpers of HudTest. Much of it is about timing, because a page ignores touches for its
 * first second and an interstitial may come up in that time. Where a finger has to be down across
 * such a moment, the tests use Input directly, since Press waits until the button can be tapped.
 */
#include "engine/input/Input.h"
#include "engine/ui/touch/EventDispatcher.h"
#include "engine/window/Screen.h"
#include "game/hud/rewards/UIFortuneWheel.h"
#include "tests/playtest/hud/HudTest.h"

namespace Tarnwick::Playtest {
namespace {

using GameOverTest = HudTest;

TEST_F(GameOverTest, AWinWithoutCoinsOffersNoWheelAndLeadsToTheNextLevelsMenu) {
    Launch(3);
    EXPECT_EQ(TextOf("Menu/Level/Text"), "Level 3");
    Finish(true);
    EXPECT_TRUE(Shown("Won") && Shown("Replay") && Shown("NextItem"));
    // With no coins from the match there is nothing to multiply, hence no wheel.
    EXPECT_FALSE(Shown("Wheel") || Shown("Lost") || Shown("Retry") || Shown("SkipLevel") || Shown("Joystick"));
    Press("NextLevel");
    EXPECT_EQ(TextOf("Menu/Level/Text"), "Level 4");
}

TEST_F(GameOverTest, WithoutAVideoThePopupCoversTheScreenAndNothingIsGiven) {
    Launch(3, 0, "{ads: {fill: false}, remoteConfig: {}}");
    Finish(true, 10);
    for (const char* button : {"Claim", "Replay"}) {
        Press(button);
        EXPECT_FALSE(CanTap("NextLevel"));
        // Press waits for the button, so this also proves that the popup came up.
        Press("NoVideo/Ok");
    }
    // The failed attempt does not use up the offer, and the ten coins of the match are neither
    // lost nor multiplied.
    EXPECT_TRUE(CanTap("Claim"));
    EXPECT_EQ(Wallet().Coins(), 10);
}

TEST_F(GameOverTest, FromLevelSixTheButtonsWaitASecondForTheInterstitial) {
    Launch(6, 0, R"(remoteConfig: {INTERSTITIALS_ACTIVE: "true"})");
    Finish(false);
    EXPECT_EQ(TextOf("Reason"), "You died");
    RunFor(0.9);
    EXPECT_FALSE(CanTap("Retry") || Shown("SkipAd"));
    // Press waits until the interstitial can be closed, so the test need not know how long it
    // runs.
    Press("CloseAd");
    EXPECT_TRUE(CanTap("Retry"));
}

TEST_F(GameOverTest, AFingerThatWasDownBeforeTheScreenSettledClaimsNothingAndGoesNowhere) {
    Launch(3, 0);
    Press("Play");
    RunUntil([] { return Match().IsMatchGoing(); });
    // Looks the place up on each call, as the page moves while it springs up. The button must be
    // showing, or there is nothing to read a place from.
    const auto where = [](std::string_view button) { return Shown(button)->Get<Button>().ScreenPosition(); };
    // Steering when the match ends, and lifting over the claim; then coming down on Next as the screen springs up.
    Input::Press(Vec2(Screen::Size()) * 0.5f);
    Finish(true, 10);
    // This touch began in the match, so lifting it over the button must not count as a tap on it.
    Input::Move(where("Claim"));
    RunFor(0.1);
    Input::Lift();
    Input::Press(where("NextLevel"));
    // The finger lifts about 0.8 seconds after the match ended, still within the first second of
    // the page; the half second after that would reveal a late reaction.
    RunFor(0.7);
    Input::Lift();
    RunFor(0.5);
    EXPECT_FALSE(Shown("SkipAd"));
    EXPECT_EQ(ActiveUI(), UIType::GameOver);

    // The same button works once the page has settled, so the checks above did not pass because it
    // was dead.
    RunUntil([] { return CanTap("NextLevel"); });
    Input::Tap(where("NextLevel"));
    RunFor(0.1);
    EXPECT_EQ(ActiveUI(), UIType::Menu);
    EXPECT_FALSE(CanTap("Play")) << "the menu took a touch as it came up";
    // Makes about 0.6 seconds since the tap, by when the menu listens.
    RunFor(0.5);
    EXPECT_TRUE(CanTap("Play"));
}

TEST_F(GameOverTest, AThumbThatKeepsSteeringThroughTheEndOfAMatchClaimsNothing) {
    // Before the sixth level only the page itself holds still at first; from there on the lock before the interstitial
    // does too.
    for (const int level : {3, 7}) {
        SCOPED_TRACE(level);
        Launch(level);
        Press("Play");
        RunUntil([] { return Match().IsMatchGoing(); });
        // A running thumb: strokes of 40 pixels from about the middle of the lower half, one after another. The
        // match ends in the middle of one, and the won page comes up under it.
        const Vec2 middle = Vec2(Screen::Size()) * Vec2(0.5f, 0.25f);
        constexpr std::array ways{Vec2(0.f, 40.f), Vec2(40.f, 0.f), Vec2(0.f, -40.f), Vec2(-40.f, 0.f)};
        bool cameDownOnClaim = false;
        // A stroke takes 4 times 0.03 seconds plus 0.05, so 0.17. The match ends during the ninth
        // of them, and the other 31 go on over the won page for about five seconds, well past its
        // first one.
        for (int stroke = 0; stroke < 40; ++stroke) {
            // Begins 20 pixels below the middle, on it and 20 above it in turn, so that the button
            // is not missed by a little.
            const Vec2 from = middle + Vec2(0.f, 20.f * float(stroke % 3 - 1));
            Input::Press(from);
            const SceneObject* claim = Shown("Claim");
            // Remembers whether any stroke began right on the button. If none did, the test would
            // pass without having tried anything.
            cameDownOnClaim |= claim && EventDispatcher::ObjectAt(from) == claim;
            for (int step = 1; step <= 4; ++step) {
                if (stroke == 8 && step == 2) Finish(true, 10);
                // Moves in quarters: 10, 20, 30 and then 40 pixels from where the finger came
                // down.
                Input::Move(from + ways[stroke % ways.size()] * float(step) / 4.f);
                RunFor(0.03);
            }
            Input::Lift();
            RunFor(0.05);
        }
        EXPECT_TRUE(cameDownOnClaim) << "the strokes miss what they are meant to try";
        EXPECT_EQ(Time::Scale(), 1.f);
        EXPECT_THAT(Journal({R"("call":"show")"}), testing::IsEmpty());
        // The offer is still open, so no stroke has used it up either.
        EXPECT_TRUE(CanTap("Claim"));
    }
}

TEST_F(GameOverTest, AResultPageHearsNothingForItsFirstSecond) {
    for (const auto [won, button] : {std::pair{true, "NextLevel"}, {false, "Retry"}}) {
        SCOPED_TRACE(button);
        Launch(3);
        Finish(won);
        RunFor(0.9);
        EXPECT_FALSE(CanTap(button));
        // The two waits lie on either side of the one-second mark: 0.9 is too early, 1.1 is late
        // enough.
        RunFor(0.2);
        EXPECT_TRUE(CanTap(button));
    }
}

TEST_F(GameOverTest, TheWheelPaysWhatItsButtonShowedOnceAndAsSoonAsTheVideoStarts) {
    Launch(3, 100);
    Finish(true, 40);
    RunFor(1);
    // Drops the sign in front of the number. From "X3" remains "3", which makes the prize 40 times
    // 3, so 120.
    const std::string multiplier = TextOf("Claim/Multiplier").substr(1);
    const int prize = 40 * std::stoi(multiplier);
    EXPECT_EQ(TextOf("Claim/Prize"), std::to_string(prize));
    Press("Claim");
    // The video is still running here. Reading the stored preferences again shows that the prize
    // was written when it started, not when it ended.
    DropUnsavedPreferences();
    // The prize includes the 40 coins of the match: with a multiplier of 3 the wallet holds 220,
    // not 260.
    EXPECT_EQ(Preferences::GetInt("coins"), 100 + prize);

    Press("SkipAd");
    RunFor(3);
    EXPECT_EQ(TextOf("Result/Multiplier"), "X" + multiplier);
    EXPECT_EQ(TextOf("Result/Total"), std::to_string(prize));
    EXPECT_FALSE(Shown("Claim") || Shown("Wheel"));

    WatchVideoFor("Replay");
    Finish(true, 5);
    // A second win starts with a fresh wheel; the result of the first must not linger.
    EXPECT_TRUE(Shown("Claim") && Shown("Wheel") && !Shown("Result"));
}

TEST(FortuneWheelTest, TheFirstSegmentIsCentredOnZero) {
    // The pairs describe eight segments of 45 degrees, the first reaching from 337.5 up to but not
    // including 22.5. Angles wrap round: -90 is the same as 270, which lies in segment 6.
    for (const auto [angle, segment] :
         {std::pair{350.f, 0}, {22.4f, 0}, {22.5f, 1}, {337.4f, 7}, {337.5f, 0}, {-90.f, 6}}) {
        EXPECT_EQ(UIFortuneWheel::GetPrizeIndex(angle), segment) << angle;
    }
}

TEST_F(GameOverTest, WinningAnItemsLastLevelOffersItBeforeTheWonScreen) {
    Launch(PanLevel);
    Finish(true);
    EXPECT_FALSE(Shown("Won"));
    WatchVideoFor("TakeItem");
    // The timer may still be active if it has moved off the screen: y grows upwards, so its lower
    // edge must be at or above the screen's height.
    const SceneObject* timer = Shown("Match/Timer");
    EXPECT_TRUE(!timer || Widget::SpaceOf(*timer)->ScreenBox().min.y >= Screen::Size().y)
        << "the countdown is in sight";
    EXPECT_EQ(Hero().WeaponEquipped()->Name(), "WeaponPan");
    DropUnsavedPreferences();
    EXPECT_TRUE(Item("WeaponPan").IsOwned());
    EXPECT_EQ(Preferences::GetString("equipped_weapon"), "WeaponPan");
    Press("Continue");
    RunFor(0.5);  // The won page holds still for its first second, as it does after a match.
    EXPECT_TRUE(CanTap("NextLevel") && Shown("Won") && !Shown("NextItem"));
}

TEST_F(GameOverTest, SkippingAnItemsLastLevelDoesNotHoldUpTheNextItem) {
    Launch(PanLevel, 0, "remoteConfig: {}");
    // Skips levels 4 to 7, so the first item's last level passes without a win and the match after
    // the loop is played on level 8.
    for (int level = PanLevel; level < PirateLevel; ++level) {
        Finish(false);
        WatchVideoFor("SkipLevel");
    }
    Finish(true);
    // Waits for the offer to come up, which proves that the item passed over earlier does not
    // stand in the way.
    Press("IgnoreItem");
    RunFor(0.5);
    EXPECT_FALSE(Item("SkinPirate").IsOwned());
    EXPECT_TRUE(CanTap("NextLevel"));
}

TEST_F(GameOverTest, CoinsHeadForTheCounterWhereverAResizedWindowHasPutIt) {
    Launch(3);
    const Ref<SceneObject> point = UIHudHandler::Instance()->CoinWorldUIPoint();
    const Vec3 before = point->Position();
    Screen::SetSize(768, 1024);
    RunFor(0.1);
    const Vec3 after = point->Position();
    // The screen's size outlives this test, so the next one would start with the changed size.
    Screen::SetSize(Screen::DefaultSize.x, Screen::DefaultSize.y);
    EXPECT_GT(glm::distance(before, after), 0.1f);
}

}  // namespace
}  // namespace Tarnwick::Playtest
