/*
 * Defines the Java classes for the privacy popup and the advertising identifier, and a method for
 * the social network's settings that is only recorded. Requests are written to the journal before
 * they are acted on. What the game waits for is posted to the device's answer thread instead of
 * being given inside the call.
 */
#include "desktop/plugins/Plugins.h"
#include "desktop/screens/PrivacyPopup.h"
#include "platform/sdks/SocialSdk.h"

namespace Desktop {
namespace {

using namespace Platform;
using Text = const std::string&;

void DefinePopup(JavaMachine& java, const SharedDevice& device) {
    struct State {
        bool pausesEngine = false;
        Engine::Ref<PrivacyPopup> popup;
    };
    // Both methods share this state. The pause setting is read when a popup is created, so
    // configuring while one is open affects only the next.
    const auto state = std::make_shared<State>();

    const auto configure = [=](bool pausesEngine) {
        device->journal.Record("privacyPopup", "ConfigureTosAndPrivacyPolicyPopup", pausesEngine);
        state->pausesEngine = pausesEngine;
    };
    const auto show = [=](Text title, Text description, Text termsLabel, Text privacyLabel, Text acceptLabel,
                          Text termsUrl, Text privacyUrl, Text cancelMessage) {
        device->journal.Record("privacyPopup", "ShowTosAndPrivacyPolicyPopup", title, description, termsLabel,
                               privacyLabel, acceptLabel, termsUrl, privacyUrl, cancelMessage);
        if (state->popup) return;  // Its one close answers everyone who has asked.
        state->popup = PrivacyPopup::Show(
            {title, description, termsLabel, privacyLabel, acceptLabel, termsUrl, privacyUrl, cancelMessage},
            state->pausesEngine);
        state->popup->Accepted.Subscribe(state->popup, [device] {
            // Posted and not sent at once, so the receiver is told from the answer thread after
            // the frame has ended.
            device->answers.Post([] { SendToReceiver("core_default_pp_tos_view", "NativePopupClosed", ""); });
        });
    };
    java.DefineClass("com.zelkor.privacy.PrivacyPopup")
        .Define("ConfigureTosAndPrivacyPolicyPopup", configure)
        .Define("ShowTosAndPrivacyPolicyPopup", show);
}

void DefineAdvertisingId(JavaMachine& java, const SharedDevice& device) {
    // The local plugin ends with this function, but its object lives on in getInstance and its
    // listener in the methods that captured it.
    PluginInstance plugin(java, "com.nembril.advertisements.NativeAdvertisements");
    // Two services take turns at setting the listener, so the answer is bound to the one that is set at the request.
    plugin.object.Define("determineAdvertisingInfo", [device, listener = plugin.listener] {
        device->journal.Record("advertisingId", "determineAdvertisingInfo");
        const DeviceProfile& profile = device->profile;
        // Without an identifier the listener is still called, with an empty identifier and this
        // text.
        const std::string error = profile.advertisingId.empty() ? "This device has no advertising identifier." : "";
        // Answer copies these values, so the answer thread does not read the profile, which
        // belongs to the main thread.
        device->Answer(*listener, "onAdvertisingIdentifierStatusReceived", profile.advertisingId, error,
                       profile.limitAdTracking);
    });
}

}  // namespace

void DefinePrivacyPlugins(JavaMachine& java, const SharedDevice& device) {
    DefinePopup(java, device);
    DefineAdvertisingId(java, device);
    DefineRecorded<std::vector<std::string>, int, int>(java.DefineClass(SocialSdk::AdSettingsClass), device, "social",
                                                       "setDataProcessingOptions");
}

}  // namespace Desktop
