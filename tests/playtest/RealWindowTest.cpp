/*
 * Starts the built game as a process of its own on a virtual display and works it with synthetic
 * mouse clicks. The places to click come from a rehearsal in this process at the same window size,
 * since the running game cannot be asked for them. What the game has done is read from the journal
 * in the data folder that test and game share, so nearly each step polls the journal until an
 * entry turns up.
 */
#include <csignal>

#include "engine/window/Screen.h"
#include "tests/playtest/GameTest.h"
#include "tests/support/ChildProcess.h"

namespace Tarnwick::Playtest {
namespace {

using testing::IsEmpty;

/// The program as a person meets it: in a window, in real time, worked by a pointer.
class RealWindowTest : public GameTest {
protected:
    static constexpr glm::ivec2 Size{270, 480};

    /// Where these buttons are, one after the other, in a rehearsal without a window.
    std::vector<Vec2> Rehearse(std::initializer_list<std::string_view> buttons) {
        // A folder of its own keeps what the rehearsal stores, such as the accepted consent, away
        // from the game that is launched later on dataFolder.
        const TemporaryFolder folder;
        session.emplace(SessionOptions{.dataFolder = folder.Path(), .graphics = {.size = Size}});
        std::vector<Vec2> places;
        for (const std::string_view name : buttons) {
            RunFor(2);
            places.push_back(Touches::FindButton(name)->ScreenPosition());
            Tap(name);
        }
        // The session has to end while its folder still exists, and the folder goes when the
        // function returns.
        session.reset();
        return places;
    }

    ChildProcess Launch() const {
        return ChildProcess({ProgramFolder() / "tarnwick", "--data-dir", dataFolder.Path(), "--window",
                             fmt::format("{}x{}", Size.x, Size.y)});
    }

    static void Click(Vec2 place) {
        // The pointer's y counts from the top of the window, the button's from the bottom: in a
        // window 480 high, a button at y 100 is clicked at 380.
        ChildProcess({"xdotool", "search", "--name", "^Tarnwick$", "mousemove", "--window", "%1",
                      std::to_string(ToInt(place.x)), std::to_string(Size.y - ToInt(place.y)), "click", "1"})
            .Wait();
    }

    bool IsInJournal(std::string_view text) const {
        // Until the game has written its first entry there may be no file, which counts as the
        // text not being there.
        return std::filesystem::exists(dataFolder.Path() / "device/journal.jsonl") && !Journal({text}).empty();
    }
};

TEST_F(RealWindowTest, AFirstStartLeadsThroughTheConsentToAFinishedMatch) {
    const auto places = Rehearse({"Accept", "Play"});
    // A level that a hero who stands still loses soon.
    Store(R"({"level": 14})");
    // Declared before the game, so that it is there when the game starts and is taken down after
    // it.
    const VirtualDisplay display(640, 640);
    ChildProcess game = Launch();

    ASSERT_TRUE(Eventually([&] { return IsInJournal("privacyPopup"); }));
    EXPECT_THAT(Journal({"mediation"}), IsEmpty());
    // Each poll clicks again before it looks, so a click that comes before the button listens
    // costs nothing but time.
    ASSERT_TRUE(Eventually([&] { return Click(places[0]), IsInJournal("mediation"); }));
    ASSERT_TRUE(Eventually([&] { return Click(places[1]), IsInJournal("level_14_start"); }));
    const auto hasEnded = [&] { return IsInJournal("level_failed") || IsInJournal("level_completed"); };
    // Each pass is one whole wait. The assertion stops the test when the count reaches 6, so the
    // match gets seven waits to end.
    for (int halfMinutes = 0; !Eventually(hasEnded); ++halfMinutes) ASSERT_LT(halfMinutes, 6);

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Errors(), testing::Not(testing::HasSubstr("error")));
}

TEST_F(RealWindowTest, NothingIsSwitchedOnBeforeTheConsentAndAKillDoesNotLoseIt) {
    const Vec2 accept = Rehearse({"Accept"}).front();
    const VirtualDisplay display(640, 640);
    const auto switchedOn = [&] {
        return Journal({"setConsent", "true"}).size() + Journal({"setCrashlyticsCollectionEnabled", "true"}).size();
    };

    ChildProcess first = Launch();
    ASSERT_TRUE(Eventually([&] { return IsInJournal("privacyPopup"); }));
    EXPECT_EQ(switchedOn(), 0u);
    ASSERT_TRUE(Eventually([&] { return Click(accept), IsInJournal("mediation"); }));
    // SIGKILL cannot be caught, so the consent survives only if it was written before this point.
    first.Signal(SIGKILL);
    first.Wait();

    // Without the first run's entries, what is counted and looked for below can only come from the
    // second start.
    std::filesystem::remove(dataFolder.Path() / "device/journal.jsonl");
    ChildProcess second = Launch();
    ASSERT_TRUE(Eventually([&] { return IsInJournal("mediation"); }));
    EXPECT_EQ(switchedOn(), 2u);
    EXPECT_FALSE(IsInJournal("privacyPopup"));
}

}  // namespace
}  // namespace Tarnwick::Playtest
