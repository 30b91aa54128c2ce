/*
 * Binds the shared options to the caller's variables and runs a program body under one error
 * policy. The options write through references, so those variables must live until RunProgram has
 * parsed. A size that ParseWindowSize rejects is thrown during that parse and ends in the same
 * handlers as a failure of the program itself.
 */
#include "app/CommandLine.h"

#include <csignal>

#include "engine/core/Text.h"
#include "engine/runtime/Runtime.h"

namespace Tarnwick {
namespace {

constexpr int BadInputStatus = 2;
constexpr int LongestWindowSide = 8192;

glm::ivec2 ParseWindowSize(const std::string& text) {
    const auto sides = Engine::Split(text, 'x');
    const auto side = [&](std::size_t index) {
        // A wrong number of parts and an unreadable number both become 0, which the range check
        // turns away: "540x960" gives 540 and 960, while "540", "1x2x3" and "0x960" throw.
        const int pixels = sides.size() == 2 ? Engine::ParseNumber<int>(sides[index]).value_or(0) : 0;
        if (pixels >= 1 && pixels <= LongestWindowSide) return pixels;
        throw CLI::ValidationError("--window", fmt::format("expected a size such as 540x960, not \"{}\"", text));
    };
    return {side(0), side(1)};
}

}  // namespace

void AddDeviceOption(CLI::App& commandLine, std::filesystem::path& deviceFile) {
    commandLine.add_option("--device", deviceFile, "A profile for the simulated phone")
        ->check(CLI::ExistingFile.description(""))
        ->type_name("FILE");
}

void AddWindowOption(CLI::App& commandLine, glm::ivec2& size) {
    const auto store = [&size](const std::string& text) { size = ParseWindowSize(text); };
    commandLine.add_option_function<std::string>("--window", store, "The picture's size [540x960]")->type_name("WxH");
}

int RunProgram(CLI::App& commandLine, int argumentCount, char** arguments, const std::function<int()>& program) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { Engine::Runtime::RequestQuit(); });
    try {
        commandLine.parse(argumentCount, arguments);
        return program();
    } catch (const CLI::Success& request) {
        // A request for help arrives as this exception. It derives from std::exception, so this
        // handler has to come first, or help would end with status 2.
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", commandLine.get_name(), error.what());
        return BadInputStatus;
    }
}

}  // namespace Tarnwick
