#include <csignal>

#include <CLI/CLI.hpp>

#include "app/Application.h"
#include "engine/core/Text.h"

namespace {

constexpr int BadInputStatus = 2;
constexpr int LongestWindowSide = 8192;

std::filesystem::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "tarnwick";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local/share/tarnwick";
    throw Engine::StartupError("Neither XDG_DATA_HOME nor HOME is set: name a data folder with --data-dir.");
}

glm::ivec2 ParseWindowSize(const std::string& text) {
    const auto sides = Engine::Split(text, 'x');
    const auto side = [&](std::size_t index) {
        const int pixels = sides.size() == 2 ? Engine::ParseNumber<int>(sides[index]).value_or(0) : 0;
        if (pixels >= 1 && pixels <= LongestWindowSide) return pixels;
        throw CLI::ValidationError("--window", fmt::format("expected a size such as 540x960, not \"{}\"", text));
    };
    return {side(0), side(1)};
}

}  // namespace

int main(int argumentCount, char** arguments) {
    Tarnwick::ApplicationOptions options{.graphics = {.mode = Engine::GraphicsMode::Window},
                                         .audio = Engine::AudioMode::Speakers};
    CLI::App commandLine("Carry bricks, build walls and turrets, and hold off the zombies.", "tarnwick");
    commandLine.add_option("--data-dir", options.dataFolder, "Where progress is kept [$XDG_DATA_HOME/tarnwick]")
        ->type_name("DIR");
    commandLine.add_option("--device", options.deviceFile, "A profile for the simulated phone")
        ->check(CLI::ExistingFile.description(""))
        ->type_name("FILE");
    commandLine
        .add_option_function<std::string>(
            "--window", [&](const std::string& size) { options.graphics.size = ParseWindowSize(size); },
            "The window's size [540x960]")
        ->type_name("WxH");
    commandLine.add_option("--scene", options.firstScene, "The scene to start in [Boot]")->type_name("NAME");

    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { Engine::Runtime::RequestQuit(); });
    try {
        commandLine.parse(argumentCount, arguments);
        if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
        Tarnwick::Application application(options);
        application.Start();
        application.GetRuntime().Run();
        return 0;
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnwick: {}\n", error.what());
        return BadInputStatus;
    }
}
