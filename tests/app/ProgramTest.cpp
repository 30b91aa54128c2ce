/*
 * Runs the built program as a child process and judges it by its exit code, its output and the
 * files it writes. Command points the program at a data folder inside the fixture's temporary
 * folder, and ExpectRefusal covers the runs that must end with a complaint. Variables changed with
 * setenv or unsetenv belong to the test process and are inherited by the children started
 * afterwards, so each test sets those it depends on before it starts a program.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "engine/runtime/AppInfo.h"
#include "tests/support/ChildProcess.h"

namespace Tarnwick {
namespace {

using namespace Engine;
using testing::HasSubstr;
using Words = std::vector<std::string>;

class ProgramTest : public testing::Test {
protected:
    Words Command(const Words& options, const std::filesystem::path& program = ProgramFolder() / "tarnwick") const {
        Words command{program, "--data-dir", folder.Path() / "data"};
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    // A refusal is exit code 2 and exactly one line of errors that contains the complaint.
    void ExpectRefusal(const Words& options, const std::string& complaint) const {
        ChildProcess program(Command(options));
        EXPECT_EQ(program.Wait(), 2) << complaint;
        EXPECT_THAT(program.Errors(), HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
    }

    TemporaryFolder folder;
};

TEST_F(ProgramTest, ABadOptionGetsOneLineAndHelpIsNoFault) {
    // With the offscreen driver a missing display cannot be the reason for a refusal.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ExpectRefusal({"--fly"}, "--fly");
    // The first value has the form of a size but no width, while the second is no size at all.
    ExpectRefusal({"--window", "0x960"}, "--window");
    ExpectRefusal({"--window", "wide"}, "--window");
    ExpectRefusal({"--device", "missing.yaml"}, "missing.yaml");
    ExpectRefusal({"--scene", "Nowhere"}, "Nowhere");

    ChildProcess help(Command({"--help"}));
    EXPECT_EQ(help.Wait(), 0);
    EXPECT_THAT(help.Output(), HasSubstr("--data-dir"));
}

TEST_F(ProgramTest, HelpNamesTheDataFolderThatARunWithoutOneWouldUse) {
    const std::string home = folder.Path() / "home";
    const std::string inHome = fmt::format("[{}/.local/share/tarnwick]", home);
    // An XDG_DATA_HOME that is unset or empty falls back to the home folder, and one that is set
    // wins over it: /srv/games gives /srv/games/tarnwick. With neither variable there is no folder
    // to name.
    for (const auto& [environment, shown] :
         {std::pair<Words, std::string>{{"-u", "XDG_DATA_HOME", "HOME=" + home}, inHome},
          {{"XDG_DATA_HOME=", "HOME=" + home}, inHome},
          {{"XDG_DATA_HOME=/srv/games", "HOME=" + home}, "[/srv/games/tarnwick]"},
          {{"-u", "XDG_DATA_HOME", "-u", "HOME"}, "[none: "}}) {
        Words command{"env"};
        command.insert(command.end(), environment.begin(), environment.end());
        // Command is not used here, because its --data-dir would already name a folder.
        command.insert(command.end(), {ProgramFolder() / "tarnwick", "--help"});
        ChildProcess help(command);
        EXPECT_EQ(help.Wait(), 0);
        EXPECT_THAT(help.Output(), HasSubstr(shown)) << environment[1];
    }
}

TEST_F(ProgramTest, WithoutADisplayItSaysSoInsteadOfPlayingUnseen) {
    // The driver has to go as well, since an offscreen one would let the program run without a
    // display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    ExpectRefusal({}, "display");
    // Naming a display is not enough: with no server behind it the program must still refuse.
    setenv("DISPLAY", ":48213", 1);
    ExpectRefusal({}, "display");
}

TEST_F(ProgramTest, ASignalQuitsItCleanly) {
    // An installation with one more scene, which needs nothing.
    namespace fs = std::filesystem;
    const fs::path program = folder.Path() / "bin/tarnwick";
    fs::create_directory(program.parent_path());
    fs::copy(ProgramFolder() / "tarnwick", program);
    // The content is a real copy because a scene is added to it below. The generated resources are
    // only read, so a link will do.
    fs::copy(AppInfo::ShippedContentFolder(), folder.Path() / "content", fs::copy_options::recursive);
    fs::create_directory_symlink(AppInfo::GeneratedResourceFolder(), folder.Path() / "generated");
    ASSERT_FALSE(WriteFileAtomically(folder.Path() / "content/Bare.yaml", "Scene Bare: {Camera: {Camera: {}}}"));

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    for (const int signal : {SIGINT, SIGTERM}) {
        // Otherwise the log of the SIGINT run would end the wait for SIGTERM before the new
        // process is ready.
        fs::remove_all(folder.Path() / "data");
        ChildProcess game(Command({"--scene", "Bare", "--window", "90x160"}, program));
        // The log shows that the program is under way. A signal that came before its handler was
        // installed would kill it instead of giving exit code 0.
        ASSERT_TRUE(Eventually([&] { return fs::exists(folder.Path() / "data/tarnwick.log"); }));
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0) << game.Errors();
    }
}

}  // namespace
}  // namespace Tarnwick
