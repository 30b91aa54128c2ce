/*
 * Tests the simulated phone itself: how a profile is read, where the network leads, which links
 * open, how the privacy popup behaves, when listeners are called and where a banner sits. The
 * profile tests need no running program, while the others boot one through `PhoneTest` and can
 * alter the phone in mid-run with `Change`. Answers come through background work and later frames,
 * so these tests wait or run frames before they look.
 */
#include "tests/desktop/PhoneTest.h"

#include "engine/ui/touch/EventDispatcher.h"
#include "engine/window/Screen.h"
#include "platform/Browser.h"
#include "platform/http/Network.h"
#include "platform/sdks/MediationSdk.h"

namespace Desktop {
namespace {

using namespace Platform;
using namespace testing;

// `ads` is merged, so `fill` keeps its default beside the new outcome, whereas `remoteConfig`
// loses whatever it held before. A map given for `conversionData` is stored as JSON text.
TEST(DeviceProfiles, AProfileOverridesKeyByKeyButReplacesTheRemoteValuesWhole) {
    DeviceProfile profile = DeviceProfile::Default();
    profile.Override("ads: {outcome: cancel}\nremoteConfig: {A: 1}\nconversionData: {campaign: spring}");
    EXPECT_EQ(profile.ads.outcome, AdOutcome::Cancel);
    EXPECT_TRUE(profile.ads.fill);
    EXPECT_EQ(profile.remoteConfig, (DeviceProfile::Texts{{"A", "1"}}));
    EXPECT_EQ(profile.conversionData, R"({"campaign":"spring"})");
}

TEST(DeviceProfiles, AFaultIsOneLineWithFileLineAndKey) {
    const std::pair<const char*, const char*> faults[] = {
        {"colour: red", "colour"},
        {"online: sometimes", "online"},
        {"locale: [de]", "locale"},
        {"installedApps: one", "installedApps"},
        {"promoServer: http://example.test", "promoServer"},
        {"promoServer: 'localhost:99999'", "promoServer"},
        {"remoteConfig: {A: [1]}", "remoteConfig.A"},
        {"ads: yes", "ads"},
        {"ads: {outcome: win}", "ads.outcome"},
        {"ads: {revenue: -1}", "ads.revenue"},
        {"ads: {size: 1}", "ads.size"},
        {"advertisingId: again", "advertisingId"},
    };
    for (const auto& [line, key] : faults) {
        // The fault is always placed on the second line, hence `phone.yaml:2`. The first line also
        // makes `advertisingId: again` a fault, as a key given twice.
        EXPECT_THAT(
            [&] { DeviceProfile().Override(fmt::format("advertisingId: x\n{}\n", line), "phone.yaml"); },
            ThrowsMessage<StartupError>(AllOf(StartsWith("phone.yaml:2"), HasSubstr(key), Not(HasSubstr("\n")))))
            << line;
    }
    EXPECT_THROW(DeviceProfile::Load("/no/such/profile.yaml"), StartupError);
}

TEST_F(PhoneTest, ThePhoneReachesOnlyThePromoServerAndThisComputerAndNothingWhileOffline) {
    Boot("promoServer: '127.0.0.1:8080'");
    EXPECT_EQ(Network::Current()->Route("promo.tarnwick.test", 80), "127.0.0.1:8080");
    EXPECT_EQ(Network::Current()->Route("example.com", 80), std::nullopt);
    // Being offline cuts off this computer's own addresses too, not just the promo server.
    phone->Change("online: false");
    EXPECT_EQ(Network::Current()->Route("promo.tarnwick.test", 80), std::nullopt);
    EXPECT_EQ(Network::Current()->Route("127.0.0.1", 8080), std::nullopt);
}

TEST_F(PhoneTest, OnlyWebAndStoreLinksAreOpenedAndTheJournalStartsAfresh) {
    // Of the five links two are opened. A local file, a text that looks like a command line option
    // and a link with a line break in it are passed over.
    Boot();
    for (const char* link :
         {"https://a.test/", "file:///etc/passwd", "--help", "http://a.test/\nx", "market://details?id=a"}) {
        OpenUrl(link);
    }
    EXPECT_THAT(Calls("system", "openUrl"),
                ElementsAre(R"(openUrl("https://a.test/"))", R"(openUrl("market://details?id=a"))"));
    Boot();
    EXPECT_THAT(Calls("system", "openUrl"), IsEmpty());
}

TEST_F(PhoneTest, ThePopupStopsTheGameTakesEveryTouchOpensItsLinksAndGoesOnlyByAccepting) {
    // The game's canvas has a high sort order, so `Play` would be within reach if the popup relied
    // on an ordinary place above the game.
    Boot("", "{Game: {Canvas: {sortOrder: 100}, children: {Play: {Widget: {}, Button: {}}}}}");
    Tap("OpenPrivacyPolicy");
    Tap("OpenTerms");
    EXPECT_THAT(Calls("system", "openUrl"), ElementsAre(HasSubstr("/privacy"), HasSubstr("/terms")));

    EXPECT_FALSE(Scene::FindByName("CancelMessage"));
    // A touch in the corner, outside the popup's buttons, brings up a message and doesn't close
    // the popup.
    Input::Tap({5.f, 5.f});
    Settle();
    EXPECT_TRUE(Scene::FindByName("CancelMessage"));
    EXPECT_FALSE(FindButton("Play"));
    EXPECT_EQ(Time::Scale(), 0.f);

    AcceptPrivacy();
    EXPECT_TRUE(FindButton("Play"));
    EXPECT_EQ(Time::Scale(), 1.f);
}

TEST_F(PhoneTest, ListenersAreCalledAfterTheFrameAndOnAnotherThread) {
    Boot();
    std::atomic<int> onMainThread = 0;
    std::atomic<int> elsewhere = 0;
    MediationSdk::Current()->Initialize("key", [&] { ++(MainThread::IsCurrent() ? onMainThread : elsewhere); });
    // The background work is done but no frame has run, so the listener must not have been called
    // yet.
    ASSERT_TRUE(BackgroundWork::WaitUntilIdle(std::chrono::seconds(10)));
    EXPECT_EQ(elsewhere, 0);
    runtime->RunFrame();
    // The frame merely hands the listener to another thread, so its call has to be waited for.
    ASSERT_TRUE(BackgroundWork::WaitUntilIdle(std::chrono::seconds(10)));
    EXPECT_EQ(elsewhere, 1);
    EXPECT_EQ(onMainThread, 0);
}

TEST_F(PhoneTest, TheBannerStaysInsideItsStripOnEveryShapeOfScreen) {
    Boot();
    // The popup takes every touch, so it has to go before the banner's area can be probed.
    AcceptPrivacy();
    const auto mediation = MediationSdk::Current();
    mediation->Initialize("key", [] {});
    mediation->CreateBanner("banner");
    mediation->ShowBanner("banner");
    for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(450, 1050), glm::ivec2(900, 1200)}) {
        Screen::SetSize(size.x, size.y);
        // The strip's upper edge, for example 960 * 50 / 640 = 75 on a screen of 540 by 960. A
        // point at height 5 must hit the banner and one at 76 must miss it.
        const Vec2 stripTop(Screen::Size().x / 2, Screen::Size().y * 50 / 640);
        EXPECT_TRUE(EventDispatcher::ObjectAt({stripTop.x, 5.f}));
        EXPECT_FALSE(EventDispatcher::ObjectAt(stripTop + Vec2(0.f, 1.f)));
    }
}

}  // namespace
}  // namespace Desktop
