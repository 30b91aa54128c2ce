#pragma once

#include "desktop/device/DeviceProfile.h"
#include "engine/core/Event.h"
#include "engine/runtime/Module.h"

namespace Desktop {

struct Device;
class PhoneNetwork;
class PromoServer;

/// Registers the components of what the phone draws over the game.
void RegisterDesktopTypes();

/// The simulated phone. From `PlugIn` until the runtime ends, it stands behind every interface of the platform layer.
/// It sends no data off this computer.
class Phone final : public Engine::Module {
public:
    /// Call it once, before the first scene is loaded.
    static Phone& PlugIn(DeviceProfile profile);
    static std::filesystem::path JournalFile();

    ~Phone() override;

    /// Changes the phone while it runs, as if by a profile with these keys.
    void Change(std::string_view yaml);

private:
    void Connect(DeviceProfile profile);
    void ConfigureNetwork();
    void Run(Engine::Phase phase) override;

    std::shared_ptr<Device> _device;
    std::shared_ptr<PhoneNetwork> _network;
    std::shared_ptr<PromoServer> _promoServer;
    std::vector<Engine::Subscription> _connections;
};

}  // namespace Desktop
