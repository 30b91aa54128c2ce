/*
 * Finds the config service at the first read that can, keeps it, and parses its text into the
 * bools and whole numbers of the header's getters.
 */
#include "foundation/ads/RemoteConfigManager.h"

#include "engine/core/Text.h"
#include "framework/Core.h"
#include "privacy/remoteconfig/IFirebaseRemoteConfigService.h"

namespace HarnodLib {

std::optional<std::string> RemoteConfigManager::GetValue(std::string_view key) {
    // Tried again at each read while there is no service.
    if (!_service) _service = Nembril::Core::GetService<Nembril::IFirebaseRemoteConfigService>();
    return _service ? _service->Find(key) : std::nullopt;
}

bool RemoteConfigManager::GetBool(std::string_view key) {
    return ParseBool(GetValue(key).value_or("")).value_or(false);
}

int RemoteConfigManager::GetInt(std::string_view key) {
    return ParseNumber<int>(GetValue(key).value_or("")).value_or(0);
}

}  // namespace HarnodLib
