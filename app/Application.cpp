#include "app/Application.h"

#include <malloc.h>

#include "assets/AssetsTypes.h"
#include "crosspromo/CrossPromoTypes.h"
#include "desktop/Phone.h"
#include "engine/content/Content.h"
#include "foundation/FoundationTypes.h"
#include "framework/Framework.h"
#include "game/GameTypes.h"
#include "privacy/Privacy.h"
#include "sdk/SdkTypes.h"

namespace Tarnwick {
namespace {

Engine::RuntimeOptions RuntimeOptionsFor(const ApplicationOptions& options) {
    return {.app = {.productName = "Tarnwick",
                    .identifier = "com.harnod.tarnwick",
                    .dataFolder = options.dataFolder,
                    .contentFolder =
                        options.contentFolder.empty() ? Engine::AppInfo::ShippedContentFolder() : options.contentFolder,
                    .isBatchMode = options.simulatedClock.has_value()},
            .simulatedClock = options.simulatedClock};
}

}  // namespace

void RegisterTypes() {
    Desktop::RegisterDesktopTypes();
    Nembril::Assets::RegisterAssetsTypes();
    Nembril::CrossPromo::RegisterCrossPromoTypes();
    Karvo::RegisterSdkTypes();
    HarnodLib::RegisterFoundationTypes();
    RegisterGameTypes();
}

Application::Application(ApplicationOptions options)
    : _options(std::move(options)), _runtime(RuntimeOptionsFor(_options)) {
    if (std::ranges::count(Engine::Content::Names("Scene"), _options.firstScene) == 0) {
        throw Engine::StartupError(fmt::format("There is no Scene '{}'", _options.firstScene));
    }
    // With a heap for each thread, what the short-lived ones leave behind would be of no use to the others.
    mallopt(M_ARENA_MAX, 1);
    // Large blocks, such as the samples of music being made, get mappings of their own, which go back to the system
    // when freed. Left to itself the allocator raises this threshold as they are freed, and keeps their room.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    Desktop::Phone::PlugIn(Desktop::DeviceProfile::Load(_options.deviceFile));
    Nembril::InstallFramework(_runtime);
    Nembril::InstallPrivacy(_runtime);
    RegisterTypes();
    // Loading the graphics driver takes long enough for all content to be parsed, which spares later frames that work.
    Engine::Content::ParseDuring([this] { Engine::Graphics::Open(_options.graphics); });
    Engine::ModuleOf<Engine::AudioOutput>().Open(_options.audio);
}

void Application::Start() {
    _runtime.Start(_options.firstScene);
}

}  // namespace Tarnwick
