#pragma once

#include "app/Application.h"
#include "tools/playtest/MatchRecorder.h"
#include "tools/playtest/Photographer.h"
#include "tools/playtest/Player.h"

namespace Tarnwick::Playtest {

struct SessionOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path deviceFile;
    /// Empty for the content that was built with the program.
    std::filesystem::path contentFolder;
    /// Stored as the level number before the start.
    std::optional<int> level;
    int seed = 1;
    /// Empty for no pictures.
    std::filesystem::path shotsFolder;
    GraphicsOptions graphics;
    AudioMode audio = AudioMode::Silent;
};

/// The run cannot go on: no match comes to an end, or the phone does not answer.
class StuckError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One run of the real game, from its boot scene on, on a simulated clock that stands still while a request or an
/// answer of the phone is on its way. The same options and the same touches give the same run.
class Session {
public:
    explicit Session(const SessionOptions& options);

    void RunFrame();
    /// Lets the player play until another match has ended. None when a quit was requested first.
    std::optional<MatchRecord> PlayMatch(Player& player);
    std::size_t MatchesPlayed() const { return _recorder.MatchCount(); }
    const std::optional<MatchRecord>& LastMatch() const { return _recorder.LastMatch(); }

private:
    Application _application;
    MatchRecorder _recorder;
    std::optional<Photographer> _photographer;
};

}  // namespace Tarnwick::Playtest
