#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Desktop {

/// How every full-screen ad ends: watched, left before the reward, or never displayed.
enum class AdOutcome { Reward, Cancel, Fail };

/// What kind of phone is simulated, and how the world answers it. A fault in a profile is an `Engine::StartupError`
/// that names the file, the line and the key.
struct DeviceProfile {
    using Texts = std::vector<std::pair<std::string, std::string>>;

    struct Ads {
        bool fill = false;
        AdOutcome outcome = AdOutcome::Reward;
        double revenue = 0;
        double seconds = 0;
    };

    /// The shipped profile.
    static DeviceProfile Default();
    /// The shipped profile, overridden by that file unless the path is empty.
    static DeviceProfile Load(const std::filesystem::path& file);

    /// Applies the keys that the text holds.
    void Override(std::string_view yaml, const std::string& fileName = "profile");

    bool HasAds() const { return online && ads.fill; }

    std::string locale;
    std::string advertisingId;
    bool limitAdTracking = false;
    std::vector<std::string> installedApps;
    bool online = false;
    /// "host:port"; empty for the server inside this process.
    std::string promoServer;
    Texts remoteConfig;
    Ads ads;
    /// The JSON text that the attribution SDK reports. A profile writes a map, or a text to be passed on as it is.
    std::string conversionData;
};

}  // namespace Desktop
