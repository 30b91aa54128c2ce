#pragma once

#include "engine/core/Preferences.h"
#include "foundation/FoundationTypes.h"
#include "foundation/ads/AdsManager.h"
#include "sdk/KARVO.h"
#include "sdk/SdkTypes.h"
#include "tests/desktop/PhoneTest.h"

namespace Karvo {

using HarnodLib::AdsManager;

/// The SDK under the studio library's managers, as the game scene has it.
class SdkTest : public Desktop::PhoneTest {
protected:
    SdkTest() {
        RegisterSdkTypes();
        HarnodLib::RegisterFoundationTypes();
    }

    void BootGame(std::string_view profile = "") { Boot(profile, "{Sdk: {template: AdsAndAnalytics}}"); }

    /// Boots for one who has accepted the popup in an earlier run, and lets the SDK get as far as it can at once.
    void Start(std::string_view profile = "") {
        StoreAcceptedPrivacy();
        BootGame(profile);
        Settle();
    }

    /// From the next boot on. Of two entries with one key, the later holds.
    void SetLocal(std::string_view key, std::string_view text) {
        EditResource(PropertyList, "</dict>", fmt::format("<key>{}</key><string>{}</string></dict>", key, text));
    }

    /// Sits through the ad that is up, and until it has been reported.
    void WatchAd() {
        Tap("CloseAd");
        RunFor(1);
    }

    static std::vector<std::string> Events(std::string_view beginning) {
        return Calls("analytics", fmt::format("logEvent(\"{}", beginning));
    }

    static constexpr const char* PropertyList = "Android/AndroidConfiguration.plist";
};

}  // namespace Karvo
