/*
 * Shows promo ads on the simulated phone and checks what comes of it: the events in `heard`, the
 * impressions that reach the server, the links in the phone's journal and the logged errors and
 * warnings. A test boots with `Start`, takes an ad with `Get`, which wires its events to `heard`,
 * and then lets time pass, because shows and reports finish in later frames. `heard` and the
 * server's list of requests belong to the fixture, so they carry over when a test boots again.
 * `SquareTest` adds the texture and host object that an embedded square needs.
 */
#include "crosspromo/ads/EmbeddedSquare.h"
#include "crosspromo/controllers/BannerController.h"
#include "crosspromo/controllers/InterstitialController.h"
#include "crosspromo/controllers/RewardedController.h"
#include "engine/window/Screen.h"
#include "tests/crosspromo/PromoTest.h"

namespace Nembril::CrossPromo {

constexpr const char* Disposed = "This ad is disposed and should no longer be used.";

// Hiding and showing the same banner raises its events again but adds no second impression. Once a
// newer banner has been shown the older one is spent, and showing it logs one error.
TEST_F(PromoTest, ABannerKeepsToItsStripAndReportsOneImpressionHoweverOftenItIsShown) {
    Start();
    const auto banner = Get<Banner>();
    banner->Show();
    // `Show` returns before the banner is up, so nothing has been heard yet; `shown` arrives
    // during `Settle`.
    EXPECT_THAT(heard, IsEmpty());
    Settle();
    for (const glm::ivec2& size : {glm::ivec2(360, 840), {768, 1024}, {540, 960}}) {
        Screen::SetSize(size.x, size.y);
        // The strip is 50/640 of the screen's height: at 360 by 840 the button may reach up to
        // 65.6, at 768 by 1024 up to 80. The 0.01 allows for rounding.
        EXPECT_LE(FindButton("ClickBanner")->Object().Get<Widget>().ScreenBox().max.y, size.y * 50 / 640.f + 0.01f);
    }
    banner->Hide();
    EXPECT_FALSE(FindButton("ClickBanner"));
    banner->Show();
    Tap("ClickBanner");
    Settle();
    EXPECT_THAT(heard, ElementsAre("shown", "hidden", "shown", "clicked"));
    EXPECT_EQ(Impressions(), "j");
    EXPECT_THAT(Calls("system", "openUrl"),
                ElementsAre(R"(openUrl("market://details?id=com.harnod.jellopjam&referrer=promo"))"));

    const auto next = Get<Banner>();
    next->Show();
    Settle();
    banner->Show();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(Disposed)));
    next->Destroy();
    EXPECT_FALSE(FindButton("ClickBanner"));
}

TEST_F(PromoTest, AnInterstitialRunsForThreeRealSecondsAndIsGoodForOneShow) {
    Start();
    // Game time stands still from here on while `RunFor` measures real time, so the close button
    // can only appear if the ad counts real seconds.
    Time::SetScale(0.f);
    const auto ad = Get<Interstitial>();
    ad->Show();
    Tap("ClickAd");
    // `Tap` has already waited for the ad to be on screen, so the three seconds are bracketed: no
    // close button after 2.8, one after 3.1.
    RunFor(2.8);
    EXPECT_FALSE(FindButton("CloseAd"));
    RunFor(0.3);
    ASSERT_TRUE(FindButton("CloseAd"));
    Tap("CloseAd");
    Settle();
    EXPECT_THAT(heard, ElementsAre("shown", "clicked", "hidden"));

    ad->Show();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(Disposed)));
    // An event that comes in late, for an ad already disposed, has to end in a warning.
    InterstitialController::HandleAdEvent(ad->Identifier(), "click", "");
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("a 'clicked' event for interstitial which is no longer available")));
}

TEST_F(PromoTest, OnlyARewardedAdThatIsWatchedToItsEndGrantsTheReward) {
    // Watching to the end and skipping raise the same three events, so `GrantReward` alone tells
    // them apart. A failed ad raises `failed` and gives no result.
    const std::tuple<const char*, const char*, bool, std::vector<std::string>> cases[]{
        {"reward", "CloseAd", true, {"shown", "result", "hidden"}},
        {"reward", "SkipAd", false, {"shown", "result", "hidden"}},
        {"cancel", nullptr, false, {"shown", "result", "hidden"}},
        {"fail", nullptr, false, {"failed"}}};
    for (const auto& [outcome, button, rewarded, events] : cases) {
        Start(fmt::format("ads: {{outcome: {}}}", outcome));
        const auto ad = Get<Rewarded>();
        // `Get` doesn't subscribe to this event, which carries a value. It has to be heard before
        // `hidden`.
        ad->HiddenWithResult.Subscribe(*ad, [this](bool) { heard.emplace_back("result"); });
        ad->Show();
        if (button) Tap(button);
        RunFor(4);
        EXPECT_EQ(ad->GrantReward(), rewarded) << outcome;
        // All cases share one fixture, so `heard` is emptied here to keep one outcome's events out
        // of the next comparison.
        EXPECT_EQ(std::exchange(heard, {}), events) << outcome;
    }
}

TEST_F(PromoTest, AnAdWithABrokenFileOrWithoutTheVideoModuleFailsToShow) {
    Start();
    const auto showAll = [&] {
        Get<Interstitial>()->Show();
        Get<Rewarded>()->Show();
        Get<Banner>()->Show();
        Settle();
        return std::ranges::count(std::exchange(heard, {}), "failed");
    };
    // Without the module the two video ads fail and the banner still shows, hence 2. The path is
    // put back before the files are damaged, so that the next failures come from the files alone.
    const auto module = std::exchange(VideoPlayer::ModuleFile(), "/nowhere.so");
    EXPECT_EQ(showAll(), 2);
    VideoPlayer::ModuleFile() = module;

    for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path() / "Temp")) {
        // The files stay in place but are cut short, so it is the showing that fails and not the
        // download.
        if (file.path().extension() == ".mp4" || file.path().extension() == ".png") resize_file(file.path(), 2000);
    }
    EXPECT_EQ(showAll(), 3);
    EXPECT_THAT(Button::Touchable(), IsEmpty());
    // The single impression is that of the banner in the first round; the failed ads reported
    // none.
    EXPECT_EQ(Impressions(), "j");
}

TEST_F(PromoTest, AClickOpensTheRightAddress) {
    Start();
    const auto redirect = [&](const char* path, const char* to, int status = 302) {
        // The script keeps a copy of the pointer `to`, not of its text, so `store` has to live
        // until the last click is done.
        return scripted.On(path, [=](httplib::Response& response) { response.set_redirect(to, status); });
    };
    const std::string plain = scripted.Serve("/plain", "");
    const std::string store = "https://play.google.com/store/apps/details?id=x&referrer=y";
    // A row holds the tracking address, the alternative and the link expected to open. A temporary
    // redirect to the store becomes a `market:` link, but a host that merely begins like the
    // store's is opened unchanged. After a 301 or a redirect to a `file:` address the tracking
    // address itself is opened. The alternative is used when tracking answers without a redirect,
    // and not when the tracking address is empty or malformed.
    const std::array<std::string, 3> cases[]{
        {redirect("/store", store.c_str()), "", "market://details?id=x&referrer=y"},
        {redirect("/fake", "https://play.google.com.evil.test/?id=x"), "", "https://play.google.com.evil.test/?id=x"},
        {redirect("/moved", store.c_str(), 301), "", scripted.Url("/moved")},
        {redirect("/file", "file:///etc/passwd"), "", scripted.Url("/file")},
        {plain, "ftp://other.test/", ""},
        {"http://unreachable.test/", "", "http://unreachable.test/"},
        {plain, "https://other.test/", "https://other.test/"},
        {"", "https://other.test/", ""},
        {"no address", "https://other.test/", ""}};
    std::vector<std::string> expected;
    for (const auto& [tracking, alternative, opened] : cases) {
        const auto click = Service().ExecuteClickAsync(
            AdUnit::Banner, {.clickTrackingUrl = tracking, .alternativeClickUrl = alternative});
        // Finishing one click before the next begins keeps the journal in the order of the cases.
        ASSERT_TRUE(RunUntil([&] { return click.IsDone(); }));
        if (!opened.empty()) expected.push_back(fmt::format(R"(openUrl("{}"))", opened));
    }
    EXPECT_EQ(Calls("system", "openUrl"), expected);
    EXPECT_EQ(scripted.Count("/plain"), 2);
    const auto warnings = TakeWarnings();
    // Three, as many as there are rows that open nothing.
    EXPECT_THAT(warnings, Contains(HasSubstr("Could not find suitable target for invoking click!")).Times(3));
    EXPECT_THAT(warnings, Contains(AllOf(HasSubstr("Error when processing click."), HasSubstr("'no address' is not"))));
}

TEST_F(PromoTest, EveryWebViewAdTellsOfAClickEvenWhenItOpenedNothing) {
    Start();
    // The ads are built directly from empty data and never shown, so `Clicked` can depend neither
    // on a link nor on a display.
    const AdData nowhere;
    const std::shared_ptr<WebViewAd> ads[]{std::make_shared<Banner>(nowhere, "default"),
                                           std::make_shared<Interstitial>(nowhere, "default"),
                                           std::make_shared<Rewarded>(nowhere, "default")};
    int clicks = 0;
    for (const auto& ad : ads) {
        ad->Clicked.Subscribe(*ad, [&] { ++clicks; });
        ad->Click();
    }
    Settle();
    EXPECT_EQ(clicks, 3);
    EXPECT_THAT(Calls("system", "openUrl"), IsEmpty());
}

TEST_F(PromoTest, AnImpressionAddressIsTriedThreeTimes) {
    Start();
    // Drops what the start has logged, so that the numbers below count the impressions' warnings
    // alone.
    TakeWarnings();
    // The server counts a request before it runs the script, so the script sees 1, 2 and 3 and
    // answers 500, 500 and 200.
    const std::string flaky = scripted.On(
        "/flaky", [&](httplib::Response& response) { response.status = scripted.Count("/flaky") < 3 ? 500 : 200; });
    // Two failures before a success give two warnings; three failures give four, one more than
    // there were attempts.
    for (const auto& [url, warnings] : {std::pair{flaky, 2}, {scripted.Url("/gone"), 4}}) {
        Service().ExecuteImpression(AdUnit::Banner, {.placementIdentifier = "default", .impressionTrackingUrl = url});
        Settle();
        EXPECT_THAT(TakeWarnings(), SizeIs(warnings));
    }
    EXPECT_EQ(scripted.Count("/gone"), 3);
}

class SquareTest : public PromoTest {
protected:
    // Boots afresh at each call, so a second call in a test begins a new run on the same texture.
    // `configure` runs before the square is shown, so its settings hold from the first video on.
    std::shared_ptr<EmbeddedSquare> Show(const std::function<void(EmbeddedSquare&)>& configure = {}) {
        Start();
        const auto square = Get<EmbeddedSquare>();
        if (configure) configure(*square);
        square->Show(texture, SceneObject::Create("Host"),
                     [this](EmbeddedSquare&) { heard.emplace_back("taken down"); });
        return square;
    }

    const std::shared_ptr<RenderTexture> texture = std::make_shared<RenderTexture>(50, 50);
};

TEST_F(SquareTest, RealVideosFollowOneAnotherInTheTexture) {
    Show();
    RunFor(1);
    // One pixel is enough to tell the clips apart: reddish in the first, bluish in the second,
    // which is playing four seconds in.
    const Color sunset = texture->PixelAt(0, 5);
    EXPECT_TRUE(sunset.a == 1.f && sunset.r > 0.9f && sunset.b < 0.7f);
    const std::vector earlier(texture->Pixels().begin(), texture->Pixels().end());
    RunFor(1);
    EXPECT_FALSE(std::ranges::equal(earlier, texture->Pixels()));
    RunFor(2);
    const Color sea = texture->PixelAt(0, 5);
    EXPECT_TRUE(sea.r < 0.4f && sea.b > 0.7f);
    RunFor(6);
    // Four clips have begun within ten seconds, and after three apps the turn is back at the
    // first.
    EXPECT_EQ(Impressions(), "twjt");
}

TEST_F(SquareTest, InManualModeItLoopsOrHidesAndLeavesImpressionsToItsCaller) {
    const auto looping = Show([](EmbeddedSquare& square) { square.AutoDisplayNextCreation = false; });
    RunFor(7);
    EXPECT_TRUE(Scene::Find<VideoPlayer>()->IsPlaying());
    EXPECT_EQ(Impressions(), "t");

    heard.clear();
    const auto once = Show([](EmbeddedSquare& square) {
        square.AutoDisplayNextCreation = square.LoopCreationInManualMode = square.AutoExecuteImpression = false;
    });
    once->Impress();
    RunFor(4);
    // The first t was reported during the looping run, the second by the call to `Impress`.
    EXPECT_EQ(Impressions(), "tt");
    EXPECT_THAT(heard, ElementsAre("shown", "taken down", "hidden"));
    EXPECT_FALSE(Scene::Find<VideoPlayer>());
    once->Hide();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(Disposed)));
}

TEST_F(SquareTest, AClickShowsTheNextVideoAndASecondIsIgnoredMeanwhile) {
    const auto square = Show();
    Settle();
    square->Click();
    square->Click();
    // The next video can't load its player now, and its failure ends the square: the callback
    // comes first, then `hidden`.
    VideoPlayer::ModuleFile() = "/nowhere.so";
    Settle();
    EXPECT_THAT(heard, ElementsAre("shown", "clicked", "shown", "failed", "taken down", "hidden"));
    EXPECT_THAT(Calls("system", "openUrl"), SizeIs(1));
}

}  // namespace Nembril::CrossPromo
