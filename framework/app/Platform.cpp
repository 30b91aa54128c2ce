/*
 * Caches the platform number read from a packaged text resource, and maps such numbers to display
 * names.
 */
#include "framework/app/Platform.h"

#include "engine/content/Content.h"
#include "engine/core/Text.h"

namespace Nembril::Build::Platform {
namespace {

int current = -1;

}  // namespace

int Current() {
    if (current < 0) ReloadCurrentPlatformFile();
    return current;
}

void ReloadCurrentPlatformFile() {
    const auto text = Content::LoadTextResource(PlatformFileResourcePath);
    // The text "3" gives `Android`; text that is no number gives `Unknown`, which is 0 and stays
    // cached. The value for a missing file is negative, so `Current` tries again.
    current = text ? ParseNumber<int>(*text).value_or(Unknown) : MissingPlatformFile;
}

std::string_view GetPlatformName(int platform) {
    // `Windows` shares the number 5 with `WSAPlayer` and so has no case.
    switch (platform) {
        case iOS: return "iOS";
        case tvOS: return "tvOS";
        case Android: return "Android";
        case Amazon: return "Amazon";
        case WSAPlayer: return "WSAPlayer";
        case macOS: return "macOS";
        case WindowsStandalone: return "WindowsStandalone";
        case Linux: return "Linux";
        case WebGL: return "WebGL";
        case SamsungTV: return "SamsungTV";
        case Switch: return "Nintendo Switch";
        default: return "Unknown";
    }
}

std::string_view CurrentPlatformName() {
    return GetPlatformName(Current());
}

}  // namespace Nembril::Build::Platform
