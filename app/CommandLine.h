#pragma once

#include <filesystem>
#include <functional>

#include <CLI/CLI.hpp>

#include "engine/core/Math.h"

/// What the programs' command lines have in common.
namespace Tarnwick {

void AddDeviceOption(CLI::App& commandLine, std::filesystem::path& deviceFile);
void AddWindowOption(CLI::App& commandLine, glm::ivec2& size);

/// Reads the command line and returns the exit status of `program`. A bad option, or an exception that leaves the
/// program, gives one line and status 2. SIGINT and SIGTERM ask the runtime to quit.
int RunProgram(CLI::App& commandLine, int argumentCount, char** arguments, const std::function<int()>& program);

}  // namespace Tarnwick
