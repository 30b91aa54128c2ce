/*
 * Opens a link in the current browser after letting through just three schemes, and hands it on
 * unchanged.
 */
#include "platform/Browser.h"

#include "engine/core/EngineLog.h"
#include "engine/core/Text.h"

namespace Platform {

bool OpenUrl(const std::string& url) {
    const auto hasScheme = [&](std::string_view scheme) {
        return Engine::EqualsIgnoringCase(std::string_view(url).substr(0, scheme.size()), scheme);
    };
    const bool hasControlCharacter = std::ranges::any_of(url, [](unsigned char c) { return c < ' '; });
    if (hasControlCharacter || !(hasScheme("http://") || hasScheme("https://") || hasScheme("market://"))) {
        Engine::EngineLog::Warning("The link '{}' was not opened: only http, https and market links are.", url);
        return false;
    }
    Browser::Current()->Open(url);
    return true;
}

}  // namespace Platform
