/*
 * Places shipped and generated resources next to the program's folder, so `/opt/game/bin` gives
 * `/opt/game/content`, and returns the compiled-in version.
 */
#include "engine/runtime/AppInfo.h"

#include "engine/core/Files.h"

namespace Engine {

std::filesystem::path AppInfo::ShippedContentFolder() {
    return ProgramFolder().parent_path() / "content";
}

std::filesystem::path AppInfo::GeneratedResourceFolder() {
    return ProgramFolder().parent_path() / "generated";
}

std::string AppInfo::BuildVersion() {
    return TARNWICK_VERSION;
}

}  // namespace Engine
