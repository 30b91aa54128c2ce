/*
 * Builds the application from the options, then drives it frame by frame while a player touches
 * the screen. PlayMatch alternates the player's turn with RunFrame until the recorder counts one
 * more match. RunFrame first waits for background work, and either loop can end in a StuckError.
 */
#include "tools/playtest/Session.h"

#include "engine/core/MainThread.h"
#include "engine/core/Preferences.h"
#include "game/levels/LevelManager.h"

namespace Tarnwick::Playtest {
namespace {

/// In simulated seconds: enough for random touches to stumble through a tutorial.
constexpr double Patience = 3600;
constexpr std::chrono::seconds LongestAnswer(120);

ApplicationOptions ApplicationOptionsFor(const SessionOptions& options) {
    // The game takes its own seeds from the clock's milliseconds.
    SimulatedClock clock;
    // Seed 2 starts the clock one millisecond after seed 1, which is enough to give the game other
    // seeds.
    clock.start += std::chrono::milliseconds(options.seed);
    return {.dataFolder = options.dataFolder,
            .deviceFile = options.deviceFile,
            .contentFolder = options.contentFolder,
            .graphics = options.graphics,
            .audio = options.audio,
            .simulatedClock = clock};
}

}  // namespace

Session::Session(const SessionOptions& options) : _application(ApplicationOptionsFor(options)) {
    if (!options.shotsFolder.empty()) _photographer.emplace(options.shotsFolder);
    // This has to precede the start, or the game would boot without the chosen level.
    if (options.level) Preferences::SetInt(LevelManager::LEVEL_SAVE_KEY, *options.level);
    _application.Start();
}

void Session::RunFrame() {
    if (!BackgroundWork::WaitUntilIdle(LongestAnswer)) throw StuckError("a request to the phone is not answered");
    if (_photographer) _photographer->Update();
    _application.GetRuntime().RunFrame();
    _recorder.Update();
}

std::optional<MatchRecord> Session::PlayMatch(Player& player) {
    // The count is compared because LastMatch still holds the previous record while a new match is
    // running.
    const std::size_t played = MatchesPlayed();
    const double deadline = Time::RealNow() + Patience;
    while (MatchesPlayed() == played) {
        if (Runtime::IsQuitRequested()) return std::nullopt;
        if (Time::RealNow() > deadline) throw StuckError(fmt::format("no match has ended for {} seconds", Patience));
        // The player goes first, so that its touches are there for the frame that follows.
        player.Update();
        RunFrame();
    }
    return LastMatch();
}

}  // namespace Tarnwick::Playtest
