#include "desktop/device/PhoneBrowser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/device/PhoneNetwork.h"
#include "engine/core/EngineLog.h"
#include "engine/runtime/AppInfo.h"

namespace Desktop {
namespace {

/// Only the phone knows the promo server's host name, so the desktop's browser is given its address. That server
/// also stands in for the store.
std::string AsSeenFromDesktop(std::string url) {
    constexpr std::string_view StoreRoot = "market://";
    const std::string promoRoot = fmt::format("http://{}/", PhoneNetwork::PromoHost);
    if (url.starts_with(StoreRoot)) url.replace(0, StoreRoot.size(), promoRoot);
    const auto address = Platform::Network::Current()->Route(std::string(PhoneNetwork::PromoHost), 80);
    if (!address || !url.starts_with(promoRoot)) return url;
    return fmt::format("http://{}/{}", *address, url.substr(promoRoot.size()));
}

}  // namespace

void PhoneBrowser::Open(const std::string& url) {
    _device->journal.Record("system", "openUrl", url);
    if (Engine::AppInfo::Current().isBatchMode) return;

    std::string program = "xdg-open";
    std::string link = AsSeenFromDesktop(url);
    const std::array<char*, 3> arguments{program.data(), link.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        Engine::EngineLog::Warning("There is no xdg-open to open {} with.", link);
        return;
    }
    // The opener may last as long as the browser does.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
}

}  // namespace Desktop
