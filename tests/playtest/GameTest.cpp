/*
 * Drives the whole game one frame at a time on a temporary data folder. Frames can run only once
 * Boot has made a session. Waiting is a loop of frames up to a deadline or a condition, and taps
 * and matches are built on that loop. A second Boot on the same folder acts as a restart, which
 * finds what the run before it stored.
 */
#include "tests/playtest/GameTest.h"

#include "engine/core/Text.h"

namespace Tarnwick::Playtest {

GameTest::~GameTest() {
    // The session ends before the check so that errors logged while it shuts down count too; as a
    // plain member it would end after the check.
    session.reset();
    EXPECT_THAT(log.Take(LogLevel::Error), testing::IsEmpty());
}

void GameTest::Boot(std::optional<int> level, std::string_view deviceProfile) {
    const auto profile = dataFolder.Path() / "profile.yaml";
    ASSERT_FALSE(WriteFileAtomically(profile, deviceProfile));
    session.emplace(
        SessionOptions{.dataFolder = dataFolder.Path(),
                       .deviceFile = profile,
                       .contentFolder = contentFolder,
                       .level = level,
                       .shotsFolder = shotsFolder,
                       .graphics = {.mode = shotsFolder.empty() ? GraphicsMode::None : GraphicsMode::Offscreen,
                                    .drawsEveryFrame = false}});
    RunFor(1);
    Touches::TapAny({"Accept"});
    RunFor(2);
}

void GameTest::Store(std::string_view json) {
    session.reset();
    ASSERT_FALSE(WriteFileAtomically(dataFolder.Path() / "preferences.json", json));
}

void GameTest::RunFor(double seconds) {
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) session->RunFrame();
}

void GameTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tried before the first frame and before the deadline, so one that already
    // holds costs no frame.
    for (const double end = Time::RealNow() + seconds; !condition(); session->RunFrame()) {
        if (Time::RealNow() > end) throw StuckError("what the test waits for does not happen");
    }
}

void GameTest::Tap(std::string_view button) {
    SCOPED_TRACE(button);
    // The tap is itself the condition, so it is tried again each frame until it lands.
    RunUntil([&] { return Touches::TapAny({button}); });
}

void GameTest::WatchAd() {
    EXPECT_EQ(Time::Scale(), 0.f);
    Tap("CloseAd");
    RunUntil([] { return Time::Scale() == 1.f; });
    EXPECT_FALSE(AudioListener::IsPaused());
}

void GameTest::StartMatch() {
    Tap("Play");
    RunUntil([] { return Match().IsMatchGoing(); });
}

MatchRecord GameTest::PlayMatch() {
    const MatchRecord record = session->PlayMatch(*Player::Create(PlayerKind::Skilled, 1)).value();
    Touches::Steer({});
    return record;
}

std::vector<std::string> GameTest::Journal(std::initializer_list<std::string_view> texts) const {
    const std::string journal = ReadFile(dataFolder.Path() / "device/journal.jsonl").value();
    std::vector<std::string> lines;
    for (const std::string_view line : Split(journal, '\n')) {
        const auto isInLine = [line](std::string_view text) { return line.find(text) != std::string_view::npos; };
        // Lines are copied, because the views point into the local journal text.
        if (std::ranges::all_of(texts, isInLine)) lines.emplace_back(line);
    }
    return lines;
}

}  // namespace Tarnwick::Playtest
