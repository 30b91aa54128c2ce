/*
 * Turns the environment and the command line into ApplicationOptions, then builds, starts and runs
 * the application inside RunProgram. The default data folder is worked out before parsing, for the
 * help text, but is needed only once the program body runs.
 */
#include "app/Application.h"
#include "app/CommandLine.h"

namespace {

/// None when neither variable names a place for it.
std::optional<std::filesystem::path> DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset. XDG_DATA_HOME=/data gives /data/tarnwick; failing that,
    // HOME=/home/me gives /home/me/.local/share/tarnwick.
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "tarnwick";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local/share/tarnwick";
    return std::nullopt;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    Tarnwick::ApplicationOptions options{.graphics = {.mode = Engine::GraphicsMode::Window},
                                         .audio = Engine::AudioMode::Speakers};
    // The help names the folder that this run would use, not the rule that finds it.
    const auto defaultDataFolder = DefaultDataFolder();
    CLI::App commandLine("Carry bricks, build walls and turrets, and hold off the zombies.", "tarnwick");
    commandLine
        .add_option("--data-dir", options.dataFolder,
                    fmt::format("Where progress is kept [{}]", defaultDataFolder
                                                                   ? defaultDataFolder->string()
                                                                   : "none: neither XDG_DATA_HOME nor HOME is set"))
        ->type_name("DIR");
    Tarnwick::AddDeviceOption(commandLine, options.deviceFile);
    Tarnwick::AddWindowOption(commandLine, options.graphics.size);
    commandLine.add_option("--scene", options.firstScene, "The scene to start in [Boot]")->type_name("NAME");

    return Tarnwick::RunProgram(commandLine, argumentCount, arguments, [&] {
        // Checked after parsing, so that --help, or a run with --data-dir, works without either
        // variable.
        if (options.dataFolder.empty() && !defaultDataFolder) {
            throw Engine::StartupError("Neither XDG_DATA_HOME nor HOME is set: name a data folder with --data-dir.");
        }
        if (options.dataFolder.empty()) options.dataFolder = *defaultDataFolder;
        // Declared inside the body, so its destructor quits the game when Run returns, and also
        // before RunProgram reports an exception.
        Tarnwick::Application application(options);
        application.Start();
        application.GetRuntime().Run();
        return 0;
    });
}
