/*
 * Assembles the simulated phone and puts it behind the platform's interfaces. PlugIn hands the
 * profile to Connect, which creates the device and the network, defines the Java classes on a new
 * machine and plugs everything in. The plugins share one Device, whose answers are collected
 * during a frame and released after it.
 */
#include "desktop/Phone.h"

#include "desktop/device/PhoneBrowser.h"
#include "desktop/device/PhoneNetwork.h"
#include "desktop/plugins/Plugins.h"
#include "desktop/promo/PromoServer.h"
#include "desktop/screens/AdScreen.h"
#include "desktop/screens/AdView.h"
#include "desktop/screens/MediationDebugger.h"
#include "desktop/screens/PrivacyPopup.h"
#include "desktop/screens/WebView.h"
#include "desktop/sdks/PhoneAttribution.h"
#include "desktop/sdks/PhoneGameAnalytics.h"
#include "desktop/sdks/PhoneMediation.h"
#include "desktop/sdks/PhoneSocial.h"
#include "engine/runtime/AppInfo.h"

namespace Desktop {

using namespace Engine;
using namespace Platform;

void RegisterDesktopTypes() {
    Types::Register<AdCreativesData, AdScreen, AdView, MediationDebugger, PrivacyPopup, WebView>();
}

Phone& Phone::PlugIn(DeviceProfile profile) {
    Phone& phone = ModuleOf<Phone>();
    phone.Connect(std::move(profile));
    return phone;
}

std::filesystem::path Phone::JournalFile() {
    return AppInfo::Current().dataFolder / "device/journal.jsonl";
}

Phone::~Phone() {
    // Handles of plugins may keep the Device alive beyond the phone, so its thread is ended here
    // and not left to the Device's destructor. There is no device when Connect has not got that
    // far.
    if (_device) _device->answers.Stop();
}

void Phone::Change(std::string_view yaml) {
    // The network holds copies of the profile's values, so it has to be configured again after
    // each change.
    _device->profile.Override(yaml);
    ConfigureNetwork();
}

void Phone::Connect(DeviceProfile profile) {
    if (_device) throw std::logic_error("The phone is plugged in already");
    _device = std::make_shared<Device>(std::move(profile), JournalFile());
    _network = std::make_shared<PhoneNetwork>();
    ConfigureNetwork();

    const auto java = std::make_shared<JavaMachine>();
    DefineSystemClasses(*java, _device);
    DefinePrivacyPlugins(*java, _device);
    DefineServicePlugins(*java, _device);
    DefineWebViewPlugins(*java, _device);

    _connections.push_back(JavaMachine::Plug(java));
    _connections.push_back(Network::Plug(_network));
    _connections.push_back(Browser::Plug(std::make_shared<PhoneBrowser>(_device)));
    _connections.push_back(MediationSdk::Plug(std::make_shared<PhoneMediation>(_device)));
    _connections.push_back(AttributionSdk::Plug(std::make_shared<PhoneAttribution>(_device)));
    _connections.push_back(SocialSdk::Plug(std::make_shared<PhoneSocial>(_device)));
    _connections.push_back(GameAnalyticsSdk::Plug(std::make_shared<PhoneGameAnalytics>(_device)));
}

void Phone::ConfigureNetwork() {
    const DeviceProfile& profile = _device->profile;
    // The embedded server is created when a profile first needs it and is then kept, so changing
    // to another address and back reuses it.
    if (profile.promoServer.empty() && !_promoServer) _promoServer = std::make_shared<PromoServer>();
    _network->Configure(profile.online, profile.promoServer.empty() ? _promoServer->Address() : profile.promoServer);
}

void Phone::Run(Phase phase) {
    if (phase == Phase::AfterFrame) _device->answers.Release();
}

}  // namespace Desktop
