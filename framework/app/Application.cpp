/*
 * Fills the static members of `Application` from the engine's current `AppInfo`, with an empty
 * content folder replaced by the shipped one.
 */
#include "framework/app/Application.h"

#include "engine/runtime/AppInfo.h"

namespace Nembril {

void Application::CacheRuntimeValues() {
    const auto& app = Engine::AppInfo::Current();
    const auto content = app.contentFolder.empty() ? Engine::AppInfo::ShippedContentFolder() : app.contentFolder;
    // Absolute paths stay right if the working directory changes later.
    DataPath = std::filesystem::absolute(content);
    PersistentDataPath = std::filesystem::absolute(app.dataFolder);
    TemporaryCachePath = std::filesystem::absolute(app.CacheFolder());
    StreamingAssetsPath = std::filesystem::absolute(content / "resources" / "StreamingAssets");
    IsBatchMode = app.isBatchMode;
}

}  // namespace Nembril
