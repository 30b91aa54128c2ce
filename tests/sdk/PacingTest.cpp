/*
 * Remote values, retries and full-screen ads are played through to see when an ad may appear and
 * when it must wait. Setting the time scale to zero separates the two clocks: pacing between
 * interstitials counts play time, which then stops, while load retries go on in real time.
 * Requests go partly through AdsManager and partly through the KARVO facade beneath it, and the
 * outcome is read from the ad buttons on screen or from the mediation record. Each Start or Boot
 * begins a new run with its own remote values.
 */
#include "tests/sdk/SdkTest.h"

namespace Karvo {

using namespace Engine;

namespace {

using namespace testing;
using Pacing = SdkTest;

TEST_F(Pacing, RemoteValuesDecideWhichOpportunitiesBecomeInterstitials) {
    // In a script, I is an opportunity that is shown and i one that is not, t ten seconds of play and r a rewarded
    // video.
    const struct {
        // Dependency 0 looks at the seconds alone, 1 wants both seconds and count, 2 is content
        // with either and 3 lets nothing through. For 1, "tItiiIiii" shows the third opportunity
        // after the first ad because ten seconds have also passed; the next three reach the count
        // but not the time. Resetting the timer turns "itII" into "itIitI". Only the word true, in
        // whatever case and with spaces around it, activates interstitials, so "1" does not;
        // unreadable numbers act as zero.
        const char *active, *first, *seconds, *count, *dependency, *resetsTimer, *videoResets;
        // In the last two rows the count begins again after the video, whichever value the switch
        // has: with a count of 2, "iriI" is shown at the second opportunity after r, and with 3,
        // "iiriiI" at the third.
        std::string_view script;
    } cases[] = {
        {"1", "0", "0", "0", "0", "false", "false", "ii"},
        {" True ", "3", "0", "9", "0", "false", "false", "iiII"},
        {"true", "0", "10", "0", "0", "true", "false", "itIitI"},
        {"true", "0", "10", "0", "0", "false", "false", "itII"},
        {"true", "1", "10", "3", "1", "true", "false", "tItiiIiii"},
        {"true", "0", "10", "3", "2", "true", "false", "iiIitI"},
        {"true", "0", "0", "0", "3", "false", "false", "ti"},
        {"true", "2.5", "9s", "", "x", "false", "false", "II"},
        {"true", "0", "99", "2", "2", "false", "false", "iriI"},
        {"true", "0", "99", "3", "2", "false", "true", "iiriiI"},
    };
    for (const auto& c : cases) {
        Start(fmt::format(
            "remoteConfig: {{INTERSTITIALS_ACTIVE: '{}', INTERSTITIAL_FIRST_SHOW_AT_PLACEMENT: '{}', "
            "INTERSTITIAL_AD_TIME_INTERVAL: '{}', INTERSTITIAL_AD_FREQUENCY_INTERVAL: '{}', "
            "INTERSTITIAL_AD_INTERVAL_DEPENDENCY: '{}', RESET_INTERSTITIAL_INTERVAL: {}, RV_RESET_INT_QUEUE: {}}}",
            c.active, c.first, c.seconds, c.count, c.dependency, c.resetsTimer, c.videoResets));
        Time::SetScale(0);
        std::string played;
        for (const char step : c.script) {
            if (step == 't') {
                Time::SetScale(1);
                // Half a second more than the ten being tested keeps frame rounding from deciding
                // the result.
                RunFor(10.5);
                Time::SetScale(0);
            } else if (step == 'r') {
                EXPECT_TRUE(AdsManager::Instance()->TryShowRewardedVideo("RV", [] {}));
            } else {
                EXPECT_TRUE(AdsManager::Instance()->TryShowInterstitial("I"));
            }
            const bool shown = FindButton("SkipAd");
            played += step == 't' || step == 'r' ? step : shown ? 'I' : 'i';
            // An ad left open would stand in the way of the next step. Watching it takes a second,
            // but with game time stopped that does not count as play.
            if (shown) WatchAd();
        }
        EXPECT_EQ(played, c.script);
    }
}

TEST_F(Pacing, FailedLoadsAreRetriedWithAGrowingDelayInRealTime) {
    Start("{ads: {fill: false}, remoteConfig: {}}");
    Time::SetScale(0);
    std::vector<double> times;
    // Counting starts at 2 because the first load belongs to the start. The three times are those
    // of the second, third and fourth loads, which gives two gaps to compare.
    for (std::size_t loads = 2; loads <= 4; ++loads) {
        ASSERT_TRUE(RunUntil([&] { return Calls("mediation", "load(\"rewarded").size() == loads; }));
        times.push_back(Time::RealNow());
    }
    EXPECT_NEAR(times[1] - times[0], 2.0, 0.1);
    EXPECT_NEAR(times[2] - times[1], 2.83, 0.1);
    phone->Change("ads: {fill: true}");
    // The gaps grow by a factor of about 1.41, from 2 to 2.83, so the next comes to about 4
    // seconds. The limit of 4.2 therefore allows for one more retry and not two.
    EXPECT_TRUE(RunUntil([] { return KARVO::IsRewardedReady("any"); }, 4.2));
}

// The setting is read at the next boot and so must come before Start. Only the first load has to
// be asked for: once that ad has been watched, the next one is ready by itself.
TEST_F(Pacing, ManualCachingLoadsTheFirstInterstitialOnlyWhenAsked) {
    SetLocal("manual_interstitial_caching", "TRUE");
    Start("remoteConfig: {INTERSTITIALS_ACTIVE: true}");
    EXPECT_FALSE(AdsManager::Instance()->TryShowInterstitial("I"));
    KARVO::StartCachingInterstitial();
    Settle();
    EXPECT_TRUE(AdsManager::Instance()->TryShowInterstitial("I"));
    WatchAd();
    EXPECT_TRUE(KARVO::IsInterstitialReady("I"));
}

TEST_F(Pacing, TheBannerMakesWayForFullScreenAdsAndComesBackOnlyIfItIsWanted) {
    // None of these refresh times can be used, yet the banner still appears. The second warning
    // comes from the interval of 1.5, which is refused as well.
    for (const auto& [refresh, warning] : {std::pair{"-5", "refresh of -5 seconds is below zero"},
                                           {"abc", "refresh parse error: 'abc' is not"},
                                           {"nan", "refresh parse error: 'nan' is not"}}) {
        Start(fmt::format("remoteConfig: {{BANNERS_ACTIVE: true, BannerRefreshTime: '{}', WelmBannerInterval: 1.5}}",
                          refresh));
        EXPECT_TRUE(FindButton("ClickBanner"));
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(warning), HasSubstr("banner config parse error")));
    }

    KARVO::ShowRewarded("any");
    // Asking again while the video is up must not put the banner on top of it; the wish is
    // fulfilled after the ad is closed.
    KARVO::ShowBanner();
    EXPECT_FALSE(Scene::FindByName("ClickBanner"));
    WatchAd();
    EXPECT_TRUE(FindButton("ClickBanner"));

    AdsManager::Instance()->SetBannerActive(false, 0.1f);
    Settle();
    KARVO::ShowInterstitial("any");
    WatchAd();
    EXPECT_FALSE(FindButton("ClickBanner"));
    // One creation for all these appearances shows that the banner is hidden and shown again
    // rather than built anew.
    EXPECT_THAT(Calls("mediation", "createBanner"), SizeIs(1));
}

TEST_F(Pacing, ABannerAskedForBeforeTheMediationSdkHasAnsweredAppearsUnlessItIsHiddenMeanwhile) {
    for (const bool hidden : {false, true}) {
        // The first round stores the consent, and without deleting it the second would find no
        // Accept button to tap.
        Preferences::DeleteKey("consent_status_PrivacyPolicy");
        Boot("remoteConfig: {}");
        KARVO::StartKARVO();
        Tap("Accept");
        ASSERT_TRUE(RunUntil(KARVO::InitializationComplete));
        KARVO::ShowBanner();
        if (hidden) KARVO::HideBanner();
        // This proves that the request came early enough: no frame runs between asking and
        // checking, so a banner already passed on would be in the record.
        EXPECT_THAT(Calls("mediation", "showBanner"), IsEmpty());
        Settle();
        EXPECT_EQ(FindButton("ClickBanner") != nullptr, !hidden) << hidden;
    }
}

TEST_F(Pacing, ABannerAskedForBeforeTheMediationProviderIsThereWaitsForItUnlessItIsHiddenMeanwhile) {
    for (const bool hidden : {false, true}) {
        // The handler is in place before StartKARVO so that it catches the start event, the
        // earliest moment at which a game could ask.
        const auto asking = KARVO::InitializationStartEvent.Subscribe([hidden] {
            KARVO::ShowBanner();
            if (hidden) KARVO::HideBanner();
        });
        StoreAcceptedPrivacy();
        Boot("remoteConfig: {}");
        KARVO::StartKARVO();
        RunFor(1.5);
        EXPECT_EQ(FindButton("ClickBanner") != nullptr, !hidden);
    }
}

TEST_F(Pacing, AManagerWithoutItsInitializerShowsNothing) {
    // This scene has the two managers but no initializer, so the manager reports one error and
    // refuses shows. An empty placement is still a caller's mistake and throws instead of
    // answering false.
    Boot("remoteConfig: {}", "{Ads: {AdsManager: {}, RemoteConfigManager: {}}}");
    KARVO::StartKARVO();
    AcceptPrivacy();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("KarvoInitializer not found")));
    EXPECT_FALSE(AdsManager::Instance()->TryShowRewardedVideo("any", [] {}));
    EXPECT_THROW(AdsManager::Instance()->IsRewardedVideoReady(""), std::invalid_argument);
}

}  // namespace
}  // namespace Karvo
