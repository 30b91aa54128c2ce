/*
 * Mediation ads and cross-promotion ads compete for the same shows here, and remote intervals
 * decide between them. The source of a show is told from outside, by whether the mediation or the
 * web view record grew or by which banner object is in the scene. Turning fill off leaves
 * cross-promotion as the only source, which is how most tests force it. The remaining tests count
 * endings, so that a show which is refused, fails or is closed twice still ends exactly once.
 */
#include "assets/AssetsTypes.h"
#include "crosspromo/CrossPromoTypes.h"
#include "crosspromo/controllers/InterstitialController.h"
#include "crosspromo/controllers/RewardedController.h"
#include "privacy/remoteconfig/IFirebaseRemoteConfigService.h"
#include "tests/sdk/SdkTest.h"

namespace Karvo {

using namespace Nembril;

namespace {

using namespace testing;

class Mixing : public SdkTest {
protected:
    // The base constructor has already registered the SDK and the managers; these types must join
    // them before a test calls Start.
    Mixing() {
        Assets::RegisterAssetsTypes();
        CrossPromo::RegisterCrossPromoTypes();
    }
};

TEST_F(Mixing, TheIntervalDecidesWhichShowsAreCrossPromotion) {
    // M is a mediation ad, C a cross-promotion ad and - nothing to show.
    const struct {
        // With 3 each third show is cross-promotion, with 1 each show is. Zero prefers mediation
        // but still falls back on cross-promotion when there is no fill, whereas -1 and unreadable
        // text switch the fallback off too.
        const char* interval;
        bool fill;
        std::string_view shows;
    } cases[] = {{"3", true, "MMCMMC"}, {"1", true, "CC"},  {"0", true, "MM"},
                 {"0", false, "CC"},    {"-1", false, "-"}, {"abc", false, "-"}};
    for (const auto& expected : cases) {
        Start(fmt::format("{{ads: {{fill: {}}}, remoteConfig: {{WelmInterstitialInterval: {}}}}}", expected.fill,
                          expected.interval));
        std::string shows;
        while (shows.size() < expected.shows.size()) {
            // The second gives the next ad time to load, so that readiness reflects the interval
            // and not a load still under way.
            RunFor(1);
            // The count is taken before the show because only its growth tells M from C; the
            // record also holds the shows of earlier rounds.
            const std::size_t mediated = Calls("mediation", "show(").size();
            const bool ready = KARVO::IsInterstitialReady("any");
            KARVO::ShowInterstitial("any");
            // When nothing was ready there is no ad to close, although the show has been asked for
            // all the same.
            if (ready) WatchAd();
            shows += !ready ? '-' : Calls("mediation", "show(").size() > mediated ? 'M' : 'C';
        }
        EXPECT_EQ(shows, expected.shows) << expected.interval;
    }
}

TEST_F(Mixing, ACrossPromotionAdThatIsHeldIsNotReadyOnceTheIntervalTurnsItOff) {
    const std::pair<const char*, bool (*)(const std::string&)> units[]{
        {"WelmInterstitialInterval", KARVO::IsInterstitialReady}, {"WelmRewardedInterval", KARVO::IsRewardedReady}};
    for (const auto& [key, isReady] : units) {
        Start(fmt::format("{{ads: {{fill: false}}, remoteConfig: {{{}: 1}}}}", key));
        // Without this assertion the last check could pass simply because no ad had ever been
        // loaded.
        ASSERT_TRUE(RunUntil([&] { return isReady("any"); })) << key;
        phone->Change(fmt::format("remoteConfig: {{{}: -1}}", key));
        // The changed value is fetched explicitly, and Settle lets it arrive before readiness is
        // asked again.
        Core::GetService<IFirebaseRemoteConfigService>()->FetchRemoteConfig();
        Settle();
        EXPECT_FALSE(isReady("any")) << key;
    }
}

// The second show fails while the first ad is still up, and the first is then watched to its
// reward, hence "-+". One shared ending, or none for the second show, would leave its caller
// waiting.
TEST_F(Mixing, ASecondShowDuringACrossPromotionAdGetsAnEndingOfItsOwn) {
    Start("{ads: {fill: false}, remoteConfig: {WelmRewardedInterval: 1}}");
    ASSERT_TRUE(RunUntil([] { return KARVO::IsRewardedReady("any"); }));
    std::string endings;
    const auto failures = KARVO::VideoFailEvent.Subscribe([&] { endings += '-'; });
    const auto successes = KARVO::VideoSuccessEvent.Subscribe([&] { endings += '+'; });
    KARVO::ShowRewarded("first");
    KARVO::ShowRewarded("second");
    WatchAd();
    EXPECT_EQ(endings, "-+");
}

TEST_F(Mixing, ACrossPromotionAdThatFailsAndThenReportsItselfHiddenEndsOnce) {
    using CrossPromo::InterstitialController, CrossPromo::RewardedController;
    const struct {
        const char* key;
        bool (*isReady)(const std::string&);
        void (*show)(const std::string&);
        const char* call;
        void (*handle)(const std::string&, const std::string&, const std::string&);
    } units[]{{"WelmInterstitialInterval", KARVO::IsInterstitialReady, KARVO::ShowInterstitial, "ShowInterstitial",
               InterstitialController::HandleAdEvent},
              {"WelmRewardedInterval", KARVO::IsRewardedReady, KARVO::ShowRewarded, "ShowRewarded",
               RewardedController::HandleAdEvent}};
    for (const auto& unit : units) {
        Start(fmt::format("{{ads: {{fill: false}}, remoteConfig: {{{}: 1}}}}", unit.key));
        ASSERT_TRUE(RunUntil([&] { return unit.isReady("any"); })) << unit.key;
        std::string endings;
        // The failure and closing events of both ad kinds write into one string, so a second
        // ending of whatever kind would show up after "fail ".
        const Subscription listening[]{KARVO::InterstitialFailEvent.Subscribe([&] { endings += "fail "; }),
                                       KARVO::InterstitialCloseEvent.Subscribe([&] { endings += "close "; }),
                                       KARVO::VideoFailEvent.Subscribe([&] { endings += "fail "; }),
                                       KARVO::VideoCancelEvent.Subscribe([&] { endings += "cancel "; })};
        unit.show("any");
        // As a phone's plugin may: the failure and the page's closing in one breath.
        const std::string call = Calls("webView", unit.call).at(0);
        // The identifier is not known beforehand, so it is cut out of the recorded call: the 36
        // characters after the first quotation mark. If no show was recorded, at(0) throws first.
        const std::string identifier = call.substr(call.find('"') + 1, 36);
        unit.handle(identifier, "shown", "false");
        unit.handle(identifier, "hidden", "false");
        Settle();
        EXPECT_EQ(endings, "fail ") << unit.key;
    }
}

TEST_F(Mixing, BannersTakeTurnsInRealTimeAndAHeldOneIsReusedUntilItHasHadItsTime) {
    Start("{locale: de-DE, remoteConfig: {WelmBannerInterval: 3, BannerRefreshTime: '2.5'}}");
    RunFor(1);
    // Game time stands still from here on, so whatever changes the banner must be counting real
    // time.
    Time::SetScale(0);
    KARVO::ShowBanner();
    RunFor(1);
    std::string banners;
    // Turns begin about 0, 2.5, 5, 7.5 and 10 seconds after ShowBanner, while the readings fall at
    // about 1, 3.54, 6.08, 8.62 and 11.16. The small excess over 2.5 keeps each reading inside its
    // own turn. With an interval of 3 the banners start with cross-promotion, unlike the
    // interstitials, which reach it third.
    for (int turn = 0; turn < 5; ++turn) {
        banners += Scene::FindByName("PlaceholderBanner") ? 'M' : 'C';
        RunFor(2.54);
    }
    EXPECT_EQ(banners, "CMMCM");
    EXPECT_THAT(Calls("webView", "UnloadBanner"), SizeIs(2));

    // The loop has run on into the sixth turn, and this step reaches the seventh, the third for
    // cross-promotion. Watching a full-screen ad then adds neither an unload nor another show, so
    // the held banner has been kept.
    RunFor(2.54);
    KARVO::ShowRewarded("any");
    WatchAd();
    EXPECT_THAT(Calls("webView", "ShowBanner"), SizeIs(3));
    EXPECT_THAT(Calls("webView", "UnloadBanner"), SizeIs(2));
}

// Being offline is expected on a phone, so the refused show leaves a warning and no ad_fail event.
TEST_F(Mixing, AFailureWithoutAConnectionIsNotReported) {
    Start("online: false");
    KARVO::ShowRewarded("any");
    Settle();
    EXPECT_THAT(TakeWarnings(), Contains("No internet connection"));
    EXPECT_THAT(Events("ad_fail"), IsEmpty());
}

}  // namespace
}  // namespace Karvo
