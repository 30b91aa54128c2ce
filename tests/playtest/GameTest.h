#pragma once

#include "game/core/GameManager.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelManager.h"
#include "game/match/MatchManager.h"
#include "game/player/PlayerController.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/Session.h"
#include "tools/playtest/Touches.h"

namespace Tarnwick::Playtest {

/// The whole game as it ships, on the simulated phone. An error line that the test has not taken fails it.
class GameTest : public testing::Test {
protected:
    ~GameTest() override;

    /// Starts the program on the test's data folder, and goes as far as the menu.
    void Boot(std::optional<int> level = std::nullopt, std::string_view deviceProfile = "");
    /// Stores these preferences for the next boot.
    void Store(std::string_view json);

    void RunFor(double seconds);
    /// Throws when the condition does not come to hold in that many simulated seconds.
    void RunUntil(const std::function<bool()>& condition, double seconds = 15);
    /// Waits until a finger can reach the button, and taps it.
    void Tap(std::string_view button);
    /// Waits for the end of the full-screen ad that is open, and closes it.
    void WatchAd();
    void StartMatch();
    /// Lets the skilled player play the next match.
    MatchRecord PlayMatch();

    /// The lines of this run's journal that hold all these texts.
    std::vector<std::string> Journal(std::initializer_list<std::string_view> texts) const;

    static PlayerController& Hero() { return GameManager::Instance()->Player(); }
    static Inventory& Wallet() { return GameManager::Instance()->Inventory(); }
    static MatchManager& Match() { return *MatchManager::Instance(); }
    static LevelManager& Levels() { return *LevelManager::Instance(); }
    static LevelController& Level() { return *Levels().CurrentLevel(); }

    TemporaryFolder dataFolder;
    /// Empty for the shipped content.
    std::filesystem::path contentFolder;
    /// Empty for no pictures.
    std::filesystem::path shotsFolder;
    LogRecorder log;
    std::optional<Session> session;
};

}  // namespace Tarnwick::Playtest
