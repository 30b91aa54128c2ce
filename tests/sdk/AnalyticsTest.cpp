/*
 * Game-facing calls go in at one end of a started SDK, and the text of the calls recorded for
 * analytics, attribution and social services is compared at the other. Tests on the phone first
 * call Start, then act, then read the record through Events or Calls, where ElementsAre fixes both
 * order and number. Stored preferences last from one Start to the next within a test, which the
 * revenue test relies on. String splitting needs no phone and stands outside the fixture.
 */
#include "foundation/analytics/EventsManager.h"
#include "sdk/utilities/AndroidUtils.h"
#include "sdk/utilities/DeviceRegionMechanism.h"
#include "sdk/utilities/StringExtensions.h"
#include "sdk/utilities/WhitelistMechanism.h"
#include "tests/sdk/SdkTest.h"

namespace Karvo {

using namespace Engine;

namespace {

using namespace testing;
using Analytics = SdkTest;

TEST_F(Analytics, LevelMilestonesReachBothSdks) {
    Start();
    auto& events = *HarnodLib::EventsManager::Instance();
    events.LevelStart("7", 2);
    events.LevelFail("7", 2, 40);
    events.LevelRestart("7", 3);
    events.LevelComplete("100", 1);
    // The restart is missing from this list on purpose: it reaches only the other service.
    // Starting level 7 gives a second event with the number padded to two digits, level_07_start.
    EXPECT_THAT(
        Events("level"),
        ElementsAre(R"(logEvent("level_start",{"level_id":"7","attempt":"2"}))", R"(logEvent("level_07_start"))",
                    R"(logEvent("level_failed",{"level_id":"7"}))",
                    R"(logEvent("level_completed",{"level_id":"100","attempt":"1","ads_watched_to_continue":"0"}))"));
    // A restart arrives as "undefined" with isRestart set, and the score is null except for the
    // failure, which carries its 40.
    EXPECT_THAT(
        Calls("gameAnalytics"),
        ElementsAre("initialize()", EndsWith(R"(("start","7",null,{"attempt":2}))"),
                    EndsWith(R"(("fail","7",40,{"attempt":2}))"),
                    EndsWith(R"(("undefined","7",null,{"attempt":3,"isRestart":true}))"), HasSubstr("complete")));
    EXPECT_THROW(events.LevelStart("seven", 1), std::invalid_argument);
}

TEST_F(Analytics, ADisplayedVideoIsReportedWithItsRevenueEverywhere) {
    Start("remoteConfig: {FB_TRACKING_IMPRESSION: 'True'}");
    KARVO::ShowRewarded("RV_CoinWheel");
    WatchAd();
    const std::string fill = R"(logEvent("ad_fill",{"ad_type":"rewarded"}))";
    const std::string unit = R"("ad_format":"RV_CoinWheel","ad_unit_name":"tarnwick-rewarded")";
    const std::string ad = R"("ad_platform":"appLovinMAX","ad_source":"Placeholder",)" + unit;
    // The opening of the call is left off so that EndsWith fits both ad_impression and the event
    // whose name begins with custom_.
    const std::string paid = "ad_impression\",{" + ad + R"(,"currency":"USD","value":0.02}))";
    // The fill appears twice because another rewarded video is loaded once the first has been
    // watched.
    EXPECT_THAT(Events("ad"),
                ElementsAre(fill, R"(logEvent("ad",{"ad_type":"rewarded","ad_location":"RV_CoinWheel"}))",
                            R"(logEvent("ad_video",{"ad_location":"RV_CoinWheel"}))", EndsWith(paid), fill));
    EXPECT_THAT(Events("custom_"), ElementsAre(EndsWith(paid)));
    EXPECT_THAT(Calls("attribution", "logAdRevenue"), ElementsAre(EndsWith(R"(0.02,"USD",{)" + unit + "})")));
    EXPECT_THAT(Calls("social", "logPurchase"), ElementsAre(R"(logPurchase(0.02,"USD",{)" + ad + "})"));
}

// Each run earns 0.25 and the total is kept between them. At 0.5 the floors 0_3 and 0_4 are
// reported but 0_5 is not, since a floor has to be exceeded; it follows at 0.75. The run with the
// disabling switch leaves the total at 0.5 yet still sends its ad_impression.
TEST_F(Analytics, EachRevenueFloorIsReportedOnceAcrossRestarts) {
    const struct {
        const char* remoteConfig;
        std::vector<std::string> floors;
        const char* total;
    } runs[] = {
        {"{}", {R"(logEvent("ad_revenue_over_0_1"))", R"(logEvent("ad_revenue_over_0_2"))"}, "0.25"},
        {"{}", {R"(logEvent("ad_revenue_over_0_3"))", R"(logEvent("ad_revenue_over_0_4"))"}, "0.5"},
        {"{KARVO_DISABLE_SENDING_IMPRESSION_DATA_IS: 'TRUE'}", {}, "0.5"},
        {"{}", {R"(logEvent("ad_revenue_over_0_5"))"}, "0.75"},
    };
    // A stored total that is not a number has to count as zero, or no later sum could be compared
    // with a floor.
    Preferences::SetString("KV_LIFETIME_REVENUE", "nan");
    for (const auto& run : runs) {
        // The German locale writes a decimal comma, so the expected "0.25" also proves that the
        // total is stored independently of the locale.
        Start(fmt::format("{{locale: de-DE, ads: {{revenue: 0.25}}, remoteConfig: {}}}", run.remoteConfig));
        KARVO::ShowInterstitial("any");
        WatchAd();
        EXPECT_EQ(Events("ad_revenue"), run.floors);
        EXPECT_THAT(Events("ad_impression"), SizeIs(1));
        EXPECT_EQ(Preferences::GetString("KV_LIFETIME_REVENUE"), run.total);
    }
    EXPECT_THAT(Events("no_tablet"), IsEmpty());
}

TEST_F(Analytics, TheDeviceUtilitiesAskThePhone) {
    Start("{locale: de-AT, installedApps: [com.socialnetwork.lite]}");
    EXPECT_EQ(KARVO::GetDeviceRegion(), "AT");
    EXPECT_EQ(DeviceRegionMechanism::ConvertISO3ToISO2("taj"), "TJ");
    EXPECT_EQ(DeviceRegionMechanism::ConvertISO3ToISO2("TJK"), "US");
    EXPECT_TRUE(WhitelistMechanism::IsFbInstalled());
    EXPECT_FALSE(WhitelistMechanism::HasApp("com.example.other"));
    EXPECT_EQ(AndroidUtils::GetProp("persist.sys.locale"), "de-AT");
    // The entry without a value is dropped from the map, while the number and the text come back
    // unchanged.
    EXPECT_EQ(AndroidUtils::CreateJavaMapFromDictionary({{"i", 1}, {"none", {}}, {"s", "x"}}).Attached<Parameters>(),
              (Parameters{{"i", 1}, {"s", "x"}}));
    KARVO::ShowWifiSettings();
    EXPECT_THAT(Calls("system", "startActivity"), ElementsAre(HasSubstr("android.settings.WIFI_SETTINGS")));
}

// The limit counts pieces, not cuts: with 2, "a,b,,c" is cut once and the rest keeps its commas.
// Without a limit a closing separator yields an empty last piece, which SplitWithoutEmpty leaves
// out.
TEST(StringExtensions, SplittingKeepsTheRestInTheLastPiece) {
    EXPECT_THAT(StringExtensions::Split("a,b,,c", ',', 2), ElementsAre("a", "b,,c"));
    EXPECT_THAT(StringExtensions::Split("a::b::", "::"), ElementsAre("a", "b", ""));
    EXPECT_THAT(StringExtensions::SplitWithoutEmpty(",a,,b", ','), ElementsAre("a", "b"));
}

}  // namespace
}  // namespace Karvo
