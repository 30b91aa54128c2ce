/*
 * Plays every way a rewarded video or an interstitial can end through the booted game, and checks
 * that the game hears exactly one ending, after the call that asked for the show has returned.
 * AllShows builds the table of cases, SetUp turns one row into settings, a boot configuration and
 * subscriptions, and the test body plays that row twice. The listeners fill two lists, one with
 * the endings and one with what the running game notices, and the body empties both after each
 * round.
 */
#include "app/Application.h"
#include "engine/audio/AudioSource.h"
#include "tests/sdk/SdkTest.h"

namespace Karvo {

using namespace Engine;

namespace {

using namespace testing;

enum class Source { Mediation, CrossPromo, CrossPromoBeforeAdsInitialise, Nothing, NothingBeforeAdsInitialise };

struct Show {
    std::string name;
    Source source;
    bool rewarded;
    /// The profile's, or "skip" for a viewer who leaves during the countdown.
    std::string outcome;
    std::string ending;
};

// GoogleTest finds this by its signature, and PrintToStringParamName makes the test's name from
// it, so each name must be unique and hold only letters, digits and underscores.
void PrintTo(const Show& show, std::ostream* out) {
    *out << show.name;
}

// Gives 22 rows: six for each of the three sources that have an ad, and two for each of the two
// that have none.
std::vector<Show> AllShows() {
    std::vector<Show> shows;
    for (const auto& [source, name] : {std::pair<Source, std::string>{Source::Mediation, "Mediation"},
                                       {Source::CrossPromo, "CrossPromo"},
                                       {Source::CrossPromoBeforeAdsInitialise, "EarlyCrossPromo"}}) {
        shows.push_back({name + "VideoWatched", source, true, "reward", "video success"});
        shows.push_back({name + "VideoSkipped", source, true, "skip", "video cancel"});
        shows.push_back({name + "VideoCancelled", source, true, "cancel", "video cancel"});
        shows.push_back({name + "VideoFailed", source, true, "fail", "video fail"});
        shows.push_back({name + "InterstitialWatched", source, false, "reward", "interstitial close"});
        shows.push_back({name + "InterstitialFailed", source, false, "fail", "interstitial fail"});
    }
    for (const auto& [source, name] :
         {std::pair<Source, std::string>{Source::Nothing, "No"}, {Source::NothingBeforeAdsInitialise, "EarlyNo"}}) {
        // There is no ad to carry out the outcome, so "reward" changes nothing and the ending is a
        // failure.
        shows.push_back({name + "Video", source, true, "reward", "video fail"});
        shows.push_back({name + "Interstitial", source, false, "reward", "interstitial fail"});
    }
    return shows;
}

/// The promise that the game rests on, in the real game scene.
class AdEndings : public SdkTest, public WithParamInterface<Show> {
protected:
    void SetUp() override {
        const Show& show = GetParam();
        isEarly =
            show.source == Source::CrossPromoBeforeAdsInitialise || show.source == Source::NothingBeforeAdsInitialise;
        hasAd = show.source != Source::Nothing && show.source != Source::NothingBeforeAdsInitialise;
        // These settings have to be in place before Boot. The test then expects initialisation to
        // be incomplete in both rounds.
        if (isEarly) {
            SetLocal("wait_for_deeplink", "TRUE");
            SetLocal("deeplink_wait_time", "1000");
        }
        Tarnwick::RegisterTypes();
        // A viewer who skips gets the profile's "reward" and leaves through the SkipAd button
        // instead. Both intervals are 1 for a cross promotion and -1 otherwise, so
        // EarlyCrossPromoVideoSkipped boots with fill true, outcome reward and intervals 1.
        Boot(
            fmt::format("{{ads: {{fill: {0}, outcome: {1}}}, remoteConfig: {{INTERSTITIALS_ACTIVE: true, "
                        "RV_RESET_INT_QUEUE: true, WelmRewardedInterval: {2}, WelmInterstitialInterval: {2}}}}}",
                        hasAd, show.outcome == "skip" ? "reward" : show.outcome,
                        hasAd && show.source != Source::Mediation ? 1 : -1));
        Scene::Load("Game");
        AcceptPrivacy();

        const std::pair<Event<>&, const char*> events[] = {
            {KARVO::VideoSuccessEvent, "video success"},
            {KARVO::VideoCancelEvent, "video cancel"},
            {KARVO::VideoFailEvent, "video fail"},
            {KARVO::InterstitialCloseEvent, "interstitial close"},
            {KARVO::InterstitialFailEvent, "interstitial fail"},
        };
        // The lambda copies the pointer to the literal, so it stays valid after the array is gone.
        for (const auto& [event, name] : events) event.Subscribe(listener, [this, name] { endings.push_back(name); });
        AdsManager::AdOpenedEvent.Subscribe(listener, [this] { inGame.push_back("opened"); });
        AdsManager::AdClosedOrErrorEvent.Subscribe(listener, [this] { inGame.push_back("closed"); });
    }

    bool TryShow() {
        AdsManager& ads = *AdsManager::Instance();
        if (!GetParam().rewarded) return ads.TryShowInterstitial("I_LevelCompleted");
        return ads.TryShowRewardedVideo("RV_CoinWheel", [this] { inGame.push_back("paid"); });
    }

    bool isEarly = false;
    bool hasAd = false;
    std::vector<std::string> endings;
    std::vector<std::string> inGame;
    Trackable listener;
};

TEST_P(AdEndings, EachShowEndsOnceAndLaterAndGivesTheGameItsTimeAndSoundBack) {
    const Show& show = GetParam();
    // The second round shows that the first left nothing behind that blocks another show.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        RunFor(1);
        ASSERT_EQ(KARVO::InitializationComplete(), !isEarly);
        ASSERT_EQ(TryShow(), hasAd);
        if (hasAd) {
            // A second request while an ad is open must be refused, and must not add an ending of
            // its own.
            EXPECT_FALSE(TryShow());
            EXPECT_EQ(Time::Scale(), 0.f);
            EXPECT_TRUE(AudioListener::IsPaused());
        } else {
            // Even with nothing to show, a request made directly must be answered with an ending.
            show.rewarded ? KARVO::ShowRewarded("any") : KARVO::ShowInterstitial("any");
        }
        // No frame has run since the request, so an ending here would have come from inside the
        // call.
        EXPECT_THAT(endings, IsEmpty());

        // A watched ad stays open until it is closed by hand. The rows without an ad say "reward"
        // too but have no button to tap, hence the check of hasAd.
        if (hasAd && show.outcome == "reward") Tap("CloseAd");
        if (show.outcome == "skip") Tap("SkipAd");
        RunFor(6);

        // A watched video gives opened, closed, paid, in that order. Without an ad the list is
        // just closed.
        std::vector<std::string> expected{"closed"};
        if (hasAd) expected.insert(expected.begin(), "opened");
        if (show.ending == "video success") expected.push_back("paid");
        EXPECT_EQ(std::exchange(inGame, {}), expected);
        EXPECT_THAT(std::exchange(endings, {}), ElementsAre(show.ending));
        EXPECT_EQ(Time::Scale(), 1.f);
        EXPECT_FALSE(AudioListener::IsPaused());
    }
    // One call for each of the two rounds: the refused second request must not reach the
    // mediation.
    EXPECT_THAT(Calls("mediation", "show("), SizeIs(show.source == Source::Mediation ? 2 : 0));
    EXPECT_THAT(Events("ad_fail"), SizeIs(show.ending == "video fail" ? 2 : 0));
}

INSTANTIATE_TEST_SUITE_P(All, AdEndings, ValuesIn(AllShows()), PrintToStringParamName());

}  // namespace
}  // namespace Karvo
