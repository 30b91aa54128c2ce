#include "app/Application.h"

#include "foundation/FoundationTypes.h"
#include "framework/Framework.h"
#include "game/GameTypes.h"

namespace Tarnwick {
namespace {

Engine::RuntimeOptions RuntimeOptionsFor(const ApplicationOptions& options) {
    return {.app = {.productName = "Tarnwick",
                    .identifier = "test.tarnwick.game",
                    .dataFolder = options.dataFolder,
                    .contentFolder = Engine::AppInfo::ShippedContentFolder(),
                    .isBatchMode = options.simulatedClock.has_value()},
            .simulatedClock = options.simulatedClock};
}

}  // namespace

void RegisterTypes() {
    HarnodLib::RegisterFoundationTypes();
    RegisterGameTypes();
}

Application::Application(ApplicationOptions options)
    : _options(std::move(options)), _runtime(RuntimeOptionsFor(_options)) {
    Nembril::InstallFramework(_runtime);
    RegisterTypes();
    Engine::Graphics::Open(_options.graphics);
    Engine::ModuleOf<Engine::AudioOutput>().Open(_options.audio);
}

void Application::Start() {
    _runtime.Start(_options.firstScene);
}

}  // namespace Tarnwick
