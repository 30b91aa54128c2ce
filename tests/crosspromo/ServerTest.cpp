/*
 * Checks the exchange between the promo service and its server: what is sent, how failures are
 * retried, which answers yield no ad, what is downloaded and which app comes next. Some tests read
 * back what the fixture's real server was asked, through `Requests` and `Impressions`; those on
 * failures and single downloads use the scripted server and its `Count`. Both records grow through
 * a whole test, across restarts, so the expected numbers add up over its runs. The last test runs
 * the server as a separate process.
 */
#include "crosspromo/ads/Banner.h"
#include "crosspromo/ads/Interstitial.h"
#include "crosspromo/queues/AssetsDownloadManager.h"
#include "privacy/consent/IConsentService.h"
#include "tests/crosspromo/PromoTest.h"
#include "tests/support/ChildProcess.h"

namespace Nembril::CrossPromo {

// The advertising identifier of the default phone profile. The expected bodies in the next test
// spell it out again, so they have to change along with it.
constexpr const char* RealIdentifier = "5f0c7e52-1d34-4b8a-9a55-0c2f6b7d8e91";

// One request for the queue and one for the display make the 2. The locale `de-AT` is sent in two
// parts, language `de` and region `AT`, and an identifier the phone lacks is sent as null.
TEST_F(PromoTest, TheQueueIsAskedForOnceAndADisplayIsReportedFieldByField) {
    Start("locale: de-AT");
    Get<Interstitial>()->Impress();
    Settle();
    ASSERT_THAT(Requests("/api"), SizeIs(2));
    EXPECT_EQ(
        Requests("/api/queue").at(0).body,
        R"({"idfa":"5f0c7e52-1d34-4b8a-9a55-0c2f6b7d8e91","idfv":null,"app_id":"test.tarnwick",)"
        R"("device_region":"AT","device_language":"de","ad_units":["banner","video","interstitial","rewarded"]})");
    EXPECT_EQ(
        Requests("/api/event").at(0).body,
        R"({"event_type":"display","placement_name":"interstitial","promoted_app_name":"Turnip Turbo",)"
        R"("promoted_app_id":"com.harnod.turnipturbo","promoted_app_type":"game",)"
        R"("url":"http://promo.tarnwick.test/track/click?id=com.harnod.turnipturbo&unit=interstitial",)"
        R"("asset":"http://promo.tarnwick.test/files/TurnipTurbo-clip.mp4",)"
        R"("tracking_idfa":"5f0c7e52-1d34-4b8a-9a55-0c2f6b7d8e91","tracking_idfv":null,"app_id":"test.tarnwick"})");
}

TEST_F(PromoTest, WithLimitedTrackingTheIdentifierIsInNoRequest) {
    for (const bool wasGrantedInLastRun : {false, true}) {
        // Leaves a data folder from a run in which tracking was allowed, to show that no stored
        // identifier is used later. That run talks to another server, so its own requests, which
        // may carry the identifier, don't enter the record.
        if (wasGrantedInLastRun) StartAgainst("embedded");
        Start("limitAdTracking: true");
        Get<Interstitial>()->Impress();
        Settle();
    }
    // Two passes with a queue request and a display report each.
    EXPECT_THAT(Requests("/api"), SizeIs(4));
    for (const Request& request : Requests(""))
        EXPECT_THAT(request.target + request.body, Not(HasSubstr(RealIdentifier)));
}

TEST_F(PromoTest, TheConsentAtTheTimeOfADisplayDecidesWhatIsSent) {
    Start();
    // Both ads are taken before the consent changes, so whatever differs in their reports was
    // decided at `Impress` and not at `Get`.
    const auto first = Get<Interstitial>();
    const auto second = Get<Interstitial>();
    auto& consent = *Core::GetService<IConsentService>();
    phone->Change("limitAdTracking: true");
    consent.AskForConsentAsync(ConsentType::AdvertisingIdentifier);
    // The phone's answer about consent has to arrive before the first display, or the old consent
    // would still apply.
    Settle();
    first->Impress();
    consent.SetConsentStatus(ConsentType::Analytics, ConsentStatus::Denied);
    second->Impress();
    Settle();
    // Two displays but one report: with analytics denied the second ends in a warning and sends
    // nothing.
    ASSERT_THAT(Requests("/api/event"), SizeIs(1));
    EXPECT_THAT(Requests("/api/event")[0].body, HasSubstr(R"("tracking_idfa":"00000000-0000-0000-0000-000000000000")"));
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Could not find suitable target for impression!")));
}

TEST_F(PromoTest, AFailingServerIsAskedThreeTimesThreeSecondsApart) {
    scripted.Serve("/api/queue", "", "text/plain", 503);
    StartAgainst(scripted.Address());
    // `StartAgainst` has already let 0.4 seconds pass, so the checks fall at about 2.8, 3.4, 5.8,
    // 6.6 and 16.6 seconds. Attempts at 0, 3 and 6 seconds give the counts 1, 2, 2, 3 and 3.
    for (const auto& [seconds, count] : {std::pair{2.4, 1}, {0.6, 2}, {2.4, 2}, {0.8, 3}, {10, 3}}) {
        RunFor(seconds);
        EXPECT_EQ(scripted.Count("/api/queue"), count) << Time::RealNow();
    }
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("attempt 3 of 3. Http return code: ServiceUnavailable.")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[welm] Could not fetch queue data after 3 failed attempts.")));

    StartAgainst(scripted.Address());
    // The new run has made its first attempt, the fourth in all, and is waiting for the next when
    // the service stops.
    Service().Deinitialize();
    RunFor(10);
    EXPECT_EQ(scripted.Count("/api/queue"), 4) << "A stop during the wait ends the attempts";
}

TEST_F(PromoTest, WhateverTheServerAnswersThereIsOneLineAndNoAd) {
    constexpr const char* Exception = "[welm] Exception during communication with server.";
    const auto square = [](std::string_view ad) { return fmt::format(R"({{"ad_units":{{"video":[{}]}}}})", ad); };
    const auto video = [&](std::string_view url) {
        return square(fmt::format(R"({{"assets":{{"video":"{}"}}}})", url));
    };
    // A row holds the status, the body and the one error expected, or null where the answer is a
    // valid way of offering nothing. The 100,000 brackets check that deep nesting ends in an
    // ordinary error and doesn't exhaust the stack.
    const std::tuple<int, std::string, const char*> cases[]{
        {400, "why", "[welm] Bad Request. No retry attempts will be made."},
        {204, "", nullptr},
        {200, "null", nullptr},
        {200, "<html>\xff", Exception},
        {200, std::string(100'000, '['), Exception},
        {200, R"({"app":"test.tarnwick"})", Exception},
        {200, R"({"ad_units":7})", Exception},
        {200, square("{}"), Exception},
        {200, square("null"), Exception},
        {200, square(R"({"assets":{}})"), nullptr},
        {200, video("file:///etc/hostname"), "[CP] Could not download asset file:///etc/hostname"},
        {200, video(scripted.Cut("/cut.mp4")), "[CP] Could not download asset"}};
    for (const auto& [status, body, error] : cases) {
        // Shortened because one of the bodies is 100,000 characters long.
        SCOPED_TRACE(body.substr(0, 80));
        scripted.Serve("/api/queue", body, "application/json", status);
        const int before = scripted.Count("/api/queue");
        StartAgainst(scripted.Address());
        // Longer than the three seconds between attempts, so a retry would show up in the count
        // below.
        RunFor(4);
        EXPECT_EQ(scripted.Count("/api/queue"), before + 1);
        EXPECT_FALSE(Service().GetAd(AdUnit::EmbeddedSquare));
        // Holds for the download that was cut off as well: no partial file may stay behind.
        EXPECT_FALSE(exists(dataFolder.Path() / "Temp"));
        const auto errors = TakeErrors();
        ASSERT_THAT(errors, SizeIs(error ? 1 : 0));
        if (error) EXPECT_THAT(errors[0], HasSubstr(error));
    }
}

TEST_F(PromoTest, AdsTakeTurnsByImpressionAndASecondRunDownloadsNothing) {
    std::size_t downloads = 0;
    for (int run = 0; run < 2; ++run) {
        Start();
        for (int show = 0; show < 4; ++show) {
            // Two calls give two separate ad objects. Taking an ad uses up no turn: three are
            // taken per round, yet the order advances by one app per impression.
            EXPECT_NE(Get<Banner>(), Get<Banner>());
            Get<Banner>()->Impress();
            Settle();
        }
        // Taken at the end of the first run, when its downloads are complete; the second run must
        // not add to it.
        if (run == 0) downloads = Requests("/files").size() + Requests("/pages").size();
    }
    // Each run gives `jtwj`, so the order begins again at j after a restart.
    EXPECT_EQ(Impressions(), "jtwjjtwj");
    EXPECT_THAT(Requests("/pages/video.html"), SizeIs(1));
    EXPECT_EQ(Requests("/files").size() + Requests("/pages").size(), downloads);
}

TEST_F(PromoTest, AnAdThatWasPassedOverComesFirstOnceItsFilesAreThere) {
    Start();
    Get<Banner>()->Impress();
    // No time has passed since the impression, so the next app's files aren't there yet and j is
    // offered again. After `Settle` the app that was passed over, t, comes first.
    const auto firstAgain = Get<Banner>();
    Settle();
    Get<Banner>()->Impress();
    Settle();
    firstAgain->Impress();
    Settle();
    EXPECT_EQ(Impressions(), "jtj");
}

TEST_F(PromoTest, AnInstalledAppIsNeitherShownNorFetched) {
    Start("installedApps: [com.harnod.jellopjam]");
    for (int show = 0; show < 3; ++show) {
        Get<Banner>()->Impress();
        Settle();
    }
    EXPECT_EQ(Impressions(), "twt");
    EXPECT_THAT(Requests("/files/JellopJam"), IsEmpty());
}

TEST_F(PromoTest, ThreeDownloadsRunAtOnceAndEachAddressIsFetchedOnce) {
    Start();
    AssetsDownloadManager& downloads = Service().AssetsDownloadManager();
    // Returns the data object that receives the path of the local file once the download is done.
    const auto want = [&](const std::string& url) {
        const auto ad = std::make_shared<AdData>();
        downloads.QueueAssetDownload(url, true, ad, 2.f);
        return ad;
    };
    want("");
    EXPECT_THAT(TakeErrors(), SizeIs(2));

    std::vector<std::shared_ptr<AdData>> ads;
    // Each path serves its own name as content. Five different addresses are wanted: a, b and c
    // start at once, d and e have to wait, and the repeats of e and a must cause no request of
    // their own.
    for (const char* path : {"/a", "/b", "/c", "/d", "/e", "/e", "/a"}) ads.push_back(want(scripted.Serve(path, path)));
    EXPECT_FALSE(downloads.IsQueued(scripted.Url("/c")));
    EXPECT_TRUE(downloads.IsQueued(scripted.Url("/d")));

    // With a single slot the next download starts alone, which makes it visible whether d or e
    // goes first.
    downloads.SetMaximumActiveDownloads(1);
    ASSERT_TRUE(RunUntil([&] { return !downloads.IsQueued(scripted.Url("/e")); }));
    EXPECT_TRUE(downloads.IsQueued(scripted.Url("/d"))) << "What is wanted twice goes first";
    Settle();
    ads.push_back(want(scripted.Url("/a")));
    // The file's content is the path it came from, so it leads back to the number of requests for
    // that path.
    for (const auto& ad : ads) EXPECT_EQ(scripted.Count(ReadFile(ad->localContentAssetUrl).value()), 1);
}

TEST_F(PromoTest, WithoutASoundSourceOrAfterTheStopThereAreNoAds) {
    Start();
    EXPECT_TRUE(Service().IsAdAvailable<Banner>());
    EXPECT_FALSE(Service().IsAdAvailable<Banner>(""));
    EXPECT_FALSE(Service().GetAd<Banner>("elsewhere"));
    EXPECT_THROW(Service().GetAd<WebViewAd>(), std::invalid_argument);
    Service().Deinitialize();
    EXPECT_FALSE(Service().GetAd(AdUnit::Banner));

    // Names a type that exists but is no source of ads. The edit takes effect at the next boot,
    // which has to succeed all the same.
    EditResource("Core/config.json", "Welm.WelmWaterfallSource", "DefaultClickTarget");
    Start();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("is not assignable to IWaterfallsSource!")));
    EXPECT_TRUE(Core::IsInitialized());
    EXPECT_FALSE(Service().GetAd(AdUnit::Banner));
}

TEST_F(PromoTest, TheServerRunsAsAProgramOfItsOwnAndRefusesWhatIsAmiss) {
    const std::string program = ProgramFolder() / "tarnwick-promo-server";
    ChildProcess alone({program, "--port", "0"});
    // Port 0 lets the system choose a free port, so the address is known only from the printed
    // line; the newline shows that the line is complete.
    ASSERT_TRUE(Eventually([&] { return alone.Output().ends_with('\n'); }));
    const std::string address(Trim(alone.Output().substr(std::strlen("Listening on "))));
    StartAgainst(address);
    EXPECT_TRUE(Service().IsAdAvailable(AdUnit::Rewarded));

    httplib::Client client("http://" + address);
    EXPECT_EQ(client.Post("/api/queue", R"({"app_id":"x"})", "application/json")->status, 400);
    EXPECT_EQ(client.Post("/api/event", std::string(60'000, '['), "application/json")->status, 400);
    EXPECT_EQ(client.Get("/files/../promo/apps.json")->status, 404);
    EXPECT_EQ(client.Get("/privacy")->status, 200);
    // The first port is still held by the running server and the second lies above 65535; both
    // must end the program with status 2.
    for (const std::string& port : {address.substr(address.find(':') + 1), std::string("70000")}) {
        EXPECT_EQ(ChildProcess({program, "--port", port}).Wait(), 2) << port;
    }
    alone.Signal(SIGTERM);
    EXPECT_EQ(alone.Wait(), 0);
}

}  // namespace Nembril::CrossPromo
