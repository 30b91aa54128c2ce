/*
 * Reads the command line into the options, runs one session with one player, and prints a record
 * for each finished match. Play adjusts the options before it builds the session, because the
 * session hands them to the application in its constructor. The session then runs a little longer
 * without the player, and the sound is written last.
 */
#include <optional>

#include "app/CommandLine.h"
#include "engine/core/Files.h"
#include "tools/playtest/Session.h"

namespace {

using namespace Tarnwick;
using namespace Tarnwick::Playtest;

// Returned when a StuckError ends the run, so that a script can tell it from a completed one.
constexpr int StuckStatus = 1;
/// Time for the last match's closing screen and sound.
constexpr double EpilogueSeconds = 2.5;

struct Options {
    SessionOptions session;
    int matches = 1;
    std::string player = "skilled";
    std::filesystem::path audioFile;
};

// Serves both to check the --player option and to look up the kind, so a name that passes the
// check is always found. The default name in Options has to be one of these keys.
const std::map<std::string, PlayerKind>& PlayerKinds() {
    static const std::map<std::string, PlayerKind> kinds{{"skilled", PlayerKind::Skilled},
                                                         {"novice", PlayerKind::Novice},
                                                         {"idle", PlayerKind::Idle},
                                                         {"monkey", PlayerKind::Monkey}};
    return kinds;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    if (const auto error = WriteFileAtomically(file, bytes))
        throw std::system_error(error, "Cannot write " + file.string());
}

void Play(Options options) {
    // Only when none is given, so that a run which is killed leaves no empty folder behind.
    std::optional<TemporaryFolder> freshFolder;
    // The folder object outlives the session, being declared before it, so the game still has its
    // data folder while it shuts down.
    if (options.session.dataFolder.empty()) options.session.dataFolder = freshFolder.emplace().Path();
    // Pictures need something drawn, so asking for them replaces the graphics mode.
    if (!options.session.shotsFolder.empty()) options.session.graphics.mode = GraphicsMode::Offscreen;
    options.session.graphics.drawsEveryFrame = false;
    if (!options.audioFile.empty()) options.session.audio = AudioMode::Recording;

    Session session(options.session);
    const auto player = Player::Create(PlayerKinds().at(options.player), options.session.seed);
    for (int match = 0; match < options.matches; ++match) {
        const auto record = session.PlayMatch(*player);
        // A requested quit ends the matches early, but the closing frames and the sound file still
        // follow.
        if (!record) break;
        fmt::print("{}\n", record->ToJson());
        // Each line goes out at once, so a reader on a pipe gets the finished matches even if a
        // later one is stuck.
        std::fflush(stdout);
    }
    // The end is fixed once, before the first frame. It is the frames that move the simulated
    // clock on, and with no player updated, nothing new is touched.
    for (const double end = Time::RealNow() + EpilogueSeconds; Time::RealNow() < end;) session.RunFrame();
    if (!options.audioFile.empty()) Write(options.audioFile, ModuleOf<AudioOutput>().RecordingAsWav());
}

}  // namespace

int main(int argumentCount, char** arguments) {
    Options options;
    CLI::App commandLine("Plays the game by touches on a simulated clock, and prints a line of JSON for each match.",
                         "tarnwick-playtest");
    // Zero and negative numbers are refused before a session is built. The empty description keeps
    // the range out of the help text.
    const auto positive = CLI::Range(1, std::numeric_limits<int>::max()).description("");
    commandLine
        .add_option("--data-dir", options.session.dataFolder, "Where progress is kept [a fresh temporary folder]")
        ->type_name("DIR");
    AddDeviceOption(commandLine, options.session.deviceFile);
    commandLine.add_option("--level", options.session.level, "Stores this level number before the start")
        ->check(positive)
        ->type_name("N");
    commandLine.add_option("--matches", options.matches, "How many to play [1]")->check(positive)->type_name("K");
    commandLine.add_option("--seed", options.session.seed, "The same seed gives the same run [1]")->type_name("S");
    commandLine.add_option("--player", options.player, "Who plays [skilled]")
        ->check(CLI::IsMember(PlayerKinds()))
        ->type_name("KIND");
    commandLine
        .add_option("--shots", options.session.shotsFolder,
                    "Writes a picture of each screen and of every ten seconds of play")
        ->type_name("DIR");
    AddWindowOption(commandLine, options.session.graphics.size);
    commandLine.add_option("--audio", options.audioFile, "Records the sound")->type_name("FILE.wav");

    return RunProgram(commandLine, argumentCount, arguments, [&] {
        // Only a stuck run is handled here; other exceptions pass on to RunProgram.
        try {
            Play(options);
            return 0;
        } catch (const StuckError& error) {
            fmt::print(stderr, "tarnwick-playtest: stuck: {}\n", error.what());
            return StuckStatus;
        }
    });
}
