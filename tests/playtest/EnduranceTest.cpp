/*
 * Puts the game through kills, failing writes, damaged files, random touches and many replays, and
 * checks that saves survive and that nothing piles up. Some tests run the game as a child process
 * and judge it by its exit code, its JSON lines, its error output and the save it leaves; others
 * boot it inside the test. The data folder is the state that carries over from one run to the
 * next, so each test takes care when it restores, edits or reads it. An environment variable
 * switches from a few rounds to many.
 */
#include <csignal>

#include <malloc.h>
#include <nlohmann/json.hpp>

#include "engine/core/Text.h"
#include "engine/video/VideoPlayer.h"
#include "tests/playtest/GameTest.h"
#include "tests/playtest/Programs.h"

namespace Tarnwick::Playtest {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing::HasSubstr;

// Tests that rely on a preloaded library or on heap figures skip themselves when this is set, and
// the one on damaged files does less.
constexpr bool IsSanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);

/// These tests have a short form, and a long one that scripts/endure asks for.
bool IsLong() {
    // Being set is enough: even an empty value asks for the long form.
    return std::getenv("TARNWICK_ENDURE") != nullptr;
}

std::vector<Json> JsonLines(std::string_view text) {
    std::vector<Json> lines;
    for (const std::string_view line : Split(text, '\n')) {
        // Passes over plain text and a last line that a kill cut short, which would not parse.
        if (line.ends_with('}')) lines.push_back(Json::parse(line));
    }
    return lines;
}

// Reads and replaces the files in the fixture's data folder, which child processes share when they
// are given Folder().
class Endurance : public GameTest {
protected:
    std::string Folder() const { return dataFolder.Path(); }
    // A log that does not exist yet reads as empty, so a test may poll before the game has created
    // it.
    std::string Log() const { return ReadFile(dataFolder.Path() / "tarnwick.log").value_or(""); }
    /// Throws when the save is not whole.
    Json Save() const { return Json::parse(ReadFile(dataFolder.Path() / "preferences.json").value_or("{}")); }

    /// Makes the data folder a copy of another.
    void Restore(const fs::path& original) const {
        // Copying onto existing files would fail, and files that the last run added would
        // otherwise stay.
        fs::remove_all(dataFolder.Path());
        fs::copy(original, dataFolder.Path(), fs::copy_options::recursive);
    }
};

/// Stat levels gained and items owned.
int Possessions(const Json& save) {
    // A stat starts at level 1, which counts as nothing gained: PlayerHpLv at 3 together with one
    // Weapon key gives 3.
    int count = 0;
    for (const auto& [key, value] : save.items()) {
        if (key.starts_with("Player")) count += value.get<int>() - 1;
        if (key.starts_with("Weapon") || key.starts_with("Skin")) ++count;
    }
    return count;
}

TEST_F(Endurance, KillsLoseNoFlushedProgressAndHalveNoPurchase) {
    // A fixed seed gives the same sequence of random waits in each run of the test.
    RandomGenerator random(1);
    const auto waitAtMost = [&](int micros) {
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, micros)));
    };
    // The first start gives the free items, which were never bought; a kill before that start saved them would
    // make them look like a purchase without its coins.
    RunPlaytest({"--data-dir", Folder()});
    // Rounds take turns by their remainder of 3: 0 kills at any time in the first two seconds, 1
    // kills within 3 ms of seeing a purchase begin, and 2 kills within a quarter of a second of a
    // start without the AssetBundles folder.
    for (int round = 0; round < (IsLong() ? 200 : 6); ++round) {
        SCOPED_TRACE(round);
        const bool aimsAtPurchase = round % 3 == 1;
        if (aimsAtPurchase) {
            // Provides coins to spend and puts two stats back to level 1. This has to come before
            // the save is read into before, or the lowered stats would look like lost progress.
            Json rich = Save();
            rich.update({{"coins", 45}, {"PlayerHpLv", 1}, {"PlayerCoinsLv", 1}});
            Store(rich.dump());
        }
        if (round % 3 == 2) fs::remove_all(dataFolder.Path() / "AssetBundles");
        // A "] Buying" left from an earlier round would end the wait below at once.
        fs::remove(dataFolder.Path() / "tarnwick.log");
        const Json before = Save();

        // Far more matches than the time allows, so that the kill ends the run.
        ChildProcess game =
            StartPlaytest({"--data-dir", Folder(), "--matches", "1000", "--seed", std::to_string(round)});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        // The assertion is the body of the loop: a game that never starts to buy fails here after
        // a minute.
        while (aimsAtPurchase && Log().find("] Buying") == std::string::npos)
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        waitAtMost(std::array{2'000'000, 3'000, 250'000}[round % 3]);
        game.Signal(SIGKILL);
        // A child ended by a signal reports its negative number, so a game that quit or crashed by
        // itself before the kill fails here.
        ASSERT_EQ(game.Wait(), -SIGKILL) << game.Errors();
        EXPECT_EQ(game.Errors(), "");

        const Json after = Save();
        EXPECT_GE(after.value("level", 1), before.value("level", 1));
        EXPECT_GE(Possessions(after), Possessions(before));
        // A match that was reported on the output must already be in the save: its line is a
        // promise that the kill may not break.
        for (const Json& match : JsonLines(game.Output())) EXPECT_GE(after.value("level", 1), match["level"]);
        // Coins must have gone down exactly when possessions have gone up; one without the other
        // is half a purchase. Only runs without a finished match are compared, since a match could
        // move the coins as well.
        if (aimsAtPurchase && game.Output().empty()) {
            EXPECT_EQ((after["coins"] < before["coins"]), (Possessions(after) > Possessions(before))) << after;
        }
    }
    // After all the kills, the folder that is left must still carry a run without errors.
    EXPECT_THAT(RunPlaytest({"--data-dir", Folder()}), HasSubstr(R"("errors":0)"));
}

// The parameter names the kind of fault, which is handed to the preloaded library through the
// environment.
class FailingDiskEndurance : public Endurance, public testing::WithParamInterface<const char*> {};

TEST_P(FailingDiskEndurance, GetsOneMessageSparesTheSaveAndLetsTheGameGoOn) {
    if (IsSanitized) GTEST_SKIP() << "A sanitizer's own hooks come before a preloaded library's.";
    const TemporaryFolder original;
    RunPlaytest({"--data-dir", original.Path(), "--level", "3"});
    fs::remove_all(original.Path() / "AssetBundles");

    // Moves the first failing write further back with each pass: 0, 11, 22 and so on in the short
    // form. The loop has no bound of its own and ends when a run finishes without reaching its
    // fault.
    for (int write = 0;; write += IsLong() ? 1 : 11) {
        SCOPED_TRACE(write);
        Restore(original.Path());
        const Json before = Save();
        // Starting through env sets the variables for the game alone, so the test's own writes do
        // not fail.
        ChildProcess game({"env", "LD_PRELOAD=" + (ProgramFolder() / "failing-disk.so").string(),
                           "FAILING_DISK_FOLDER=" + Folder(), fmt::format("FAILING_DISK_FROM={}", write),
                           fmt::format("FAILING_DISK_FAULT={}", GetParam()), ProgramFolder() / "tarnwick-playtest",
                           "--data-dir", Folder(), "--matches", "2"});
        ASSERT_EQ(game.Wait(), 0) << game.Errors();
        const std::string errors = game.Errors();
        // The library's message is missing when the game made too few writes to reach the fault,
        // and then later starting points have nothing to show either.
        if (errors.find("The disk fails now.") == std::string::npos) break;

        EXPECT_THAT(JsonLines(game.Output()), testing::SizeIs(2));
        // Repeated failures must not repeat the message. With a disk that fails from the first
        // write exactly one is due; with a later fault there may be none.
        const auto complaints = std::ranges::count_if(Split(errors, '\n'),
                                                      [](auto line) { return line.starts_with("error: Cannot save"); });
        // When only the very last backup copy fails, nothing has been lost.
        EXPECT_THAT(complaints, write == 0 ? testing::Matcher<long>(1) : testing::Le(1)) << errors;
        // Save also throws on JSON that is cut short, so this catches a torn file as well as a
        // lost level.
        EXPECT_GE(Save()["level"], before["level"]);
        EXPECT_GE(Possessions(Save()), Possessions(before));
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, FailingDiskEndurance, testing::Values("full", "read-only"));

/// The text with every value of its JSON object replaced; anything else is replaced whole.
std::string WithEveryValue(const std::string& text, const Json& value) {
    // The false turns exceptions off: text that does not parse gives a discarded value, which is
    // no object and so is replaced whole.
    Json object = Json::parse(text, nullptr, false);
    if (!object.is_object()) return value.dump();
    // Keys stay as they are: {"level":3,"coins":9} with 2 becomes {"level":2,"coins":2}.
    for (Json& member : object) member = value;
    return object.dump();
}

TEST_F(Endurance, TheGameStartsWhicheverStoredFileIsDamagedInWhicheverWay) {
    const TemporaryFolder original;
    RunPlaytest({"--data-dir", original.Path(), "--level", "3", "--matches", "2"});
    // Only a service that this game does not have writes these, but every start reads them.
    for (const char* patch : {"lastPatch.json", "lastCounterPatch.json"}) {
        ASSERT_FALSE(WriteFileAtomically(original.Path() / patch, R"({"diagnostics":{"throwExceptions":"false"}})"));
    }

    std::set<fs::path> kindsSeen;
    for (const auto& entry : fs::recursive_directory_iterator(original.Path())) {
        // The short form takes the first file of each extension. The insertion stands before
        // IsLong so that it happens in both forms.
        if (!entry.is_regular_file() || !(kindsSeen.insert(entry.path().extension()).second || IsLong())) continue;
        const std::string whole = ReadFile(entry.path()).value();
        // An empty file, a half, stray bytes with 999 open brackets, then well-formed JSON with
        // wrong types and with numbers at or beyond the limits of an int. The explicit length of 6
        // keeps the bytes that follow the zero byte.
        const std::string damages[] = {"",
                                       whole.substr(0, whole.size() / 2),
                                       std::string("\xff\0{[\"\x80", 6) + std::string(999, '['),
                                       WithEveryValue(whole, "text"),
                                       WithEveryValue(whole, {{"a", {1}}}),
                                       WithEveryValue(whole, 2147483647),
                                       WithEveryValue(whole, -2147483648),
                                       WithEveryValue(whole, 1e300)};
        for (const std::string& damage : damages) {
            const fs::path name = entry.path().lexically_relative(original.Path());
            SCOPED_TRACE(fmt::format("{}, damage {}", name.string(), &damage - damages));
            // A short run under a sanitizer keeps only the damage at index 2, the stray bytes and
            // deep nesting.
            if (!IsLong() && IsSanitized && &damage - damages != 2) continue;
            // The previous session has to end before Restore deletes the folder that it works in.
            session.reset();
            Restore(original.Path());
            // The function returns an error code, so false means that the file was written.
            ASSERT_FALSE(WriteFileAtomically(dataFolder.Path() / name, damage));
            Boot();
            StartMatch();
            RunFor(1);
            // A service may complain of its file; no component may stumble.
            EXPECT_THAT(log.Take(LogLevel::Error), testing::Each(testing::Not(HasSubstr(" on '"))));
        }
    }
}

// The parameter is a share of the seeds, so that the shares can run as separate tests.
class MonkeyEndurance : public testing::TestWithParam<int> {};

TEST_P(MonkeyEndurance, RandomTouchesRaiseNoErrorAndNeverGetStuck) {
    constexpr int shares = 8;
    constexpr std::array profiles{
        "", "ads: {outcome: cancel}", "ads: {outcome: fail}",
        R"(remoteConfig: {INTERSTITIALS_ACTIVE: "true", WelmInterstitialInterval: "2", WelmRewardedInterval: "2"})"};
    const TemporaryFolder folder;
    // Share 3 takes seeds 3, 11, 19 up to 99 in the long form, and only seed 3 in the short one.
    // The step must equal the number of shares instantiated below, or seeds would be skipped or
    // run twice.
    for (int seed = GetParam(); seed < (IsLong() ? 100 : shares); seed += shares) {
        // Seeds 5 and 13 both take profile 1: 8 is a multiple of the 4 profiles, so a share keeps
        // its profile throughout.
        ASSERT_FALSE(WriteFileAtomically(folder.Path() / "phone.yaml", profiles[seed % profiles.size()]));
        const std::size_t matches = IsLong() ? 5 : 2;
        // The remainder applies to the product, so levels stay within 3 to 30: seed 10 gives 3 +
        // 30 % 28 = 5.
        const auto lines = JsonLines(RunPlaytest({"--player", "monkey", "--seed", std::to_string(seed), "--level",
                                                  std::to_string(3 + seed * 3 % 28), "--matches",
                                                  std::to_string(matches), "--device", folder.Path() / "phone.yaml"}));
        // One line is due for each match, so a game that got stuck shows up as a missing line.
        ASSERT_EQ(lines.size(), matches) << "seed " << seed;
        EXPECT_EQ(lines.back()["errors"], 0) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, MonkeyEndurance, testing::Range(0, 8));

TEST_F(Endurance, ReplaysLeaveObjectsAndMemoryFlat) {
    if (IsSanitized) GTEST_SKIP() << "A sanitizer has its own heap, and finds leaks by itself.";
    Boot(12);
    // The video module takes its memory once, with the first promoted video, and that comes after the tenth replay.
    VideoPlayer& warmUp = SceneObject::Create("WarmUp").Add<VideoPlayer>();
    warmUp.SetUrl(AppInfo::GeneratedResourceFolder() / "promo/JellopJam-clip.mp4");
    ASSERT_TRUE(warmUp.Prepare());
    // Removed again so that it does not count among the objects sampled below.
    warmUp.Object().Destroy();
    StartMatch();
    const auto player = Player::Create(PlayerKind::Skilled, 1);
    std::vector<std::pair<double, double>> samples;
    // Both forms must make at least 10 replays, because the tenth sample is the baseline.
    for (int replay = 0; replay < (IsLong() ? 200 : 25); ++replay) {
        // Plays for at most 25 seconds of game time, or less if the match ends first; a frame runs
        // after each update of the player.
        for (const double end = Time::Now() + 25; Time::Now() < end && Match().IsMatchGoing(); session->RunFrame())
            player->Update();
        Touches::Steer({});
        // Ends the match even if the player is still doing well, so that Retry can follow.
        Hero().Kill();
        // An advertisement goes first: the wait ends only in a frame with no CloseAd to tap and a
        // Retry that was tapped.
        RunUntil([] { return !Touches::TapAny({"CloseAd"}) && Touches::TapAny({"Retry"}); });
        RunUntil([] { return Match().IsMatchGoing(); });
        // Empties the collected log, whose growing messages would otherwise count as memory.
        std::ignore = log.Take(LogLevel::Info);
        // glibc counts large blocks that it maps directly in hblkhd and not in uordblks, so the
        // sum is needed to see both.
        samples.emplace_back(Scene::ObjectCount(), mallinfo2().uordblks + mallinfo2().hblkhd);
    }
    const auto [settledObjects, settledBytes] = samples[9];
    const auto [objects, bytes] = samples.back();
    fmt::print("After 10 replays: {} objects, {} bytes. After {}: {} objects, {} bytes.\n", settledObjects,
               settledBytes, samples.size(), objects, bytes);
    // Allows 2 percent in total, not per replay: from 1000 objects after the tenth replay to 1020
    // after the last. The long form is therefore much stricter on a slow leak.
    EXPECT_LE(objects, settledObjects * 1.02);
    EXPECT_LE(bytes, settledBytes * 1.02);
}

}  // namespace
}  // namespace Tarnwick::Playtest
