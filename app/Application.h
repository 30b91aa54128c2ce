#pragma once

#include <filesystem>
#include <optional>

#include "engine/audio/AudioOutput.h"
#include "engine/rendering/Graphics.h"
#include "engine/runtime/Runtime.h"

namespace Tarnwick {

struct ApplicationOptions {
    std::filesystem::path dataFolder;
    /// The profile of the simulated phone; empty for the default one.
    std::filesystem::path deviceFile;
    /// Empty for the content that was built with the program.
    std::filesystem::path contentFolder;
    std::string firstScene = "Boot";
    Engine::GraphicsOptions graphics;
    Engine::AudioMode audio = Engine::AudioMode::Silent;
    /// None for the real clock. With one, the program counts as running in batch mode.
    std::optional<Engine::SimulatedClock> simulatedClock;
};

/// Registers the types of every folder above the engine.
void RegisterTypes();

/// The whole game put together, for the program, the tools and the tests alike. Its destructor quits.
class Application {
public:
    /// Throws `Engine::StartupError` for what the user can mend.
    explicit Application(ApplicationOptions options);

    /// Loads the first scene. Throws `Engine::ContentError` when that is missing or faulty.
    void Start();
    Engine::Runtime& GetRuntime() { return _runtime; }

private:
    ApplicationOptions _options;
    Engine::Runtime _runtime;
};

}  // namespace Tarnwick
