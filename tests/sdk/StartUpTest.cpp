/*
 * Start-up is followed from the first frame to the point where ads may be shown, with each thing
 * it waits for delayed, missing or damaged in turn. Consent comes before attribution and
 * mediation, and a deep link or a silent attribution SDK may hold up completion only for a limited
 * time. InitializationComplete marks that end, and the recorded calls show what was sent before
 * and after it. Preferences and edited resources outlast a boot, so tests that start more than
 * once delete or overwrite what an earlier start left behind.
 */
#include "platform/sdks/AttributionSdk.h"
#include "sdk/facade/KVCoreModules.h"
#include "tests/sdk/SdkTest.h"

namespace Karvo {

using namespace Engine;

namespace {

using namespace testing;
using StartUp = SdkTest;

TEST_F(StartUp, AttributionAndMediationWaitForTheConsentAndStartOnce) {
    BootGame();
    // Fifteen seconds exceed the ten-second limit used for a silent attribution SDK below, so the
    // wait for consent is shown to have no such limit.
    RunFor(15);
    EXPECT_THAT(Calls("attribution"), IsEmpty());
    EXPECT_THAT(Calls("mediation"), IsEmpty());
    EXPECT_FALSE(KARVO::InitializationComplete());
    EXPECT_THAT(Calls("social", "setDataProcessingOptions"), IsEmpty());
    // Remote values and crash reports do not wait for consent: the fetch has been made once, and
    // there is one crash report entry for each module and one besides.
    EXPECT_THAT(Calls("remoteConfig", "fetch"), SizeIs(1));
    EXPECT_THAT(Calls("crashReports"), SizeIs(KVCoreModules::Modules().size() + 1));

    AcceptPrivacy();
    // A second start by the game must change nothing. The exact lists and the single mediation
    // initialization below would all show a repeat.
    KARVO::StartKARVO();
    EXPECT_THAT(
        Calls("attribution"),
        ElementsAre(
            StartsWith("initialize("), StartsWith("setCustomerUserId("), "start()", "startAdRevenue()",
            R"(setAdditionalData({"karvo":"1.38.1 AL","iap":",,","cp":"1.2.0.0,1.0.1.0","ads":"1.1.0.0","med":"1.0.0"}))"));
    // The privacy choices are passed on in this order, consent first, followed by the sale setting
    // and the user.
    EXPECT_THAT(Calls("mediation", "set"),
                ElementsAre("setHasUserConsent(true)", "setDoNotSell(false)", StartsWith("setUserId(")));
    EXPECT_THAT(Calls("mediation", "initialize"), SizeIs(1));
    EXPECT_THAT(Calls("social", "setDataProcessingOptions"), ElementsAre(EndsWith("([])"), EndsWith("([],0,0)")));
    EXPECT_THAT(Calls("social", "setAdvertiserTrackingEnabled"), AllOf(Not(IsEmpty()), Each(EndsWith("(true)"))));
    EXPECT_THAT(Events("no_tablet"), SizeIs(1));
    EXPECT_TRUE(KARVO::IsRewardedReady("any") && KARVO::IsInterstitialReady("any"));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(StartUp, AFetchThatEndedBeforeTheConsentDoesNotHoldAdsBack) {
    for (const char* profile : {"online: false", "remoteConfig: {}"}) {
        // Consent given in the first round is stored, so it has to be deleted for the second round
        // to begin undecided as well.
        Preferences::DeleteKey("consent_status_Analytics");
        BootGame(profile);
        // Letting everything come to rest here makes the fetch end first, in failure without a
        // connection and in success with one. Consent arriving afterwards must still set off
        // mediation, exactly once.
        Settle();
        AcceptPrivacy();
        EXPECT_THAT(Calls("mediation", "initialize"), SizeIs(1)) << profile;
    }
}

TEST_F(StartUp, TheDeepLinkWaitIsForTheFirstSessionAndIsReadAlikeInEveryLocale) {
    SetLocal("wait_for_deeplink", "TRUE");
    // Under the German locale a reader that expects a comma would misread 2.5; the checks at 2 and
    // 2.5 seconds after Start would then fail.
    SetLocal("deepling_wait_time", "2.5");
    Start("locale: de-DE");
    RunFor(2);
    EXPECT_FALSE(KARVO::InitializationComplete());
    RunFor(0.5);
    EXPECT_TRUE(KARVO::InitializationComplete());
    // The settings are still in the property list, but this is no longer the first session, so
    // nothing is waited for.
    Start();
    EXPECT_TRUE(KARVO::InitializationComplete());

    // An infinite wait is not taken at its word: initialization is still open 5.5 seconds after
    // Start and complete by 6.
    SetLocal("deepling_wait_time", "inf");
    // Setting the flag makes this count as a first session again; otherwise the wait would be
    // skipped and the value never used.
    Preferences::SetInt("KARVO_FIRST_SESSION", 1);
    Start();
    RunFor(5.5);
    EXPECT_FALSE(KARVO::InitializationComplete());
    RunFor(0.5);
    EXPECT_TRUE(KARVO::InitializationComplete());
}

TEST_F(StartUp, AdsWaitTenSecondsForAnAttributionSdkThatNeverAnswers) {
    SetLocal("wait_for_deeplink", "TRUE");
    // With the first session marked as over, the deep link cannot be the cause of the wait, and
    // the ten seconds belong to attribution alone.
    Preferences::SetInt("KARVO_FIRST_SESSION", 0);
    BootGame();
    // The plain base object takes the place of the phone's SDK and answers nothing. It has to be
    // plugged in after the boot but before consent, because consent is what starts attribution.
    const auto silence = ::Platform::AttributionSdk::Plug(std::make_shared<::Platform::AttributionSdk>());
    AcceptPrivacy();
    RunFor(9);
    EXPECT_FALSE(KARVO::InitializationComplete());
    RunFor(1);
    EXPECT_TRUE(KARVO::InitializationComplete());
    // After giving up, the SDK still sets ad_network, to "unknown", so that the property does not
    // stay absent.
    EXPECT_THAT(Calls("analytics", "setUserProperty"), ElementsAre(R"(setUserProperty("ad_network","unknown"))"));
}

TEST_F(StartUp, ConversionDataBecomesUserPropertiesAndBadDataOneWarning) {
    // A source counts only if the status is Non-organic: without one the result is "organic", and
    // with Organic a given source is ignored. The text null means no data and passes silently,
    // while broken text costs one warning.
    const struct {
        const char* data;
        std::vector<std::string> properties;
        const char* storedSource;
        std::size_t warnings;
    } cases[] = {
        {"{af_status: Non-organic, media_source: posters, campaign: spring}",
         {R"(setUserProperty("ad_network","posters"))", R"(setUserProperty("campaign","spring"))"},
         "posters",
         0},
        {"{af_status: Non-organic}", {R"(setUserProperty("ad_network","organic"))"}, "organic", 0},
        {"{af_status: Organic, media_source: posters}", {R"(setUserProperty("ad_network","organic"))"}, "organic", 0},
        {"'null'", {}, "", 0},
        {"'{broken'", {}, "", 1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.data);
        // The stored source survives a boot, so the "organic" of the third case would otherwise
        // turn up in the fourth, which expects nothing.
        Preferences::DeleteKey("KARVO_ad_source");
        Start(fmt::format("conversionData: {}", expected.data));
        EXPECT_EQ(Calls("analytics", "setUserProperty"), expected.properties);
        EXPECT_EQ(Preferences::GetString("KARVO_ad_source"), expected.storedSource);
        EXPECT_THAT(TakeWarnings(), SizeIs(expected.warnings));
        // Whatever the conversion data looks like, it must not keep ads from loading.
        EXPECT_TRUE(KARVO::IsRewardedReady("any"));
    }
}

TEST_F(StartUp, WithoutAPropertyListOrWithoutServicesThereAreNoAdsAndNoErrors) {
    // Breaking the opening tag makes the whole list unreadable, so the app id is empty and no ads
    // can be set up.
    EditResource(PropertyList, "<dict>", "<broken");
    Start("remoteConfig: {BANNERS_ACTIVE: true}");
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("missing or damaged")));
    EXPECT_EQ(KARVO::GetAppId(), "");
    EXPECT_FALSE(AdsManager::Instance()->TryShowRewardedVideo("any", [] {}));

    // Now the core services are not created either. Calls by the game must still be harmless, and
    // the consent task is returned already finished so that code waiting for it goes on.
    EditResource("Core/config.json", R"("initializeCoreAutomatically": true)",
                 R"("initializeCoreAutomatically": false)");
    Start();
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("no consent service")));
    KARVO::SendEvent("lost");
    EXPECT_FALSE(KARVO::InitializationComplete());
    EXPECT_TRUE(KARVO::ShowConsent().IsDone());
}

TEST_F(StartUp, ARemoteValueHoldsOverThePackagedOneUnlessItIsEmpty) {
    SetLocal("a", "local");
    SetLocal("b", "local");
    Start("remoteConfig: {a: remote, b: ''}");
    EXPECT_EQ(KARVO::GetParameter("a"), "remote");
    EXPECT_EQ(KARVO::GetParameter("b"), "local");
    EXPECT_EQ(KARVO::GetParameter("c"), "");
}

TEST_F(StartUp, ReviewModeAsksOnceAndOnlyARealPauseCountsAsBackground) {
    Start();
    // The start may have asked for the identifier already, so only the increase is compared.
    const std::size_t asked = Calls("advertisingId").size();
    for (int i = 0; i < 2; ++i) {
        KARVO::SetReviewMode(true);
        Settle();
    }
    EXPECT_THAT(Calls("advertisingId"), SizeIs(asked + 1));

    int returns = 0;
    const auto listening = KARVO::BackFromBackgroundEvent.Subscribe([&] { ++returns; });
    // The leading false reports a resume without a pause before it and must not count; only the
    // change from true to false is a return.
    for (const bool paused : {false, true, false}) runtime->SetPaused(paused);
    EXPECT_EQ(returns, 1);
}

// The static functions may be called after the object is gone. They must neither fail nor create a
// new facade, so a show does nothing and readiness is false.
TEST_F(StartUp, ADestroyedFacadeStaysAway) {
    Start();
    Scene::FindByName("KARVO")->Destroy();
    RunFrames();
    KARVO::ShowRewarded("any");
    Settle();
    EXPECT_FALSE(KARVO::IsInterstitialReady("any"));
    EXPECT_FALSE(Scene::FindByName("KARVO"));
}

}  // namespace
}  // namespace Karvo
