/*
 * Starts the Java plugin's interstitial page under the ad's identifier, and announces the hiding
 * once the controller reports it.
 */
#include "crosspromo/ads/Interstitial.h"

#include "platform/java/JavaClass.h"

namespace Nembril::CrossPromo {

void Interstitial::ShowInPlugin(const std::string& hostPage, const std::string& displayText) {
    ::Platform::JavaClass("com.zelkor.crosspromotion.WebViewInterstitial")
        .CallStatic("ShowInterstitial", Identifier(), hostPage, displayText);
}

void Interstitial::Hide() {
    // A `Hidden` handler may drop the last owner, and `MarkDestroyed` still touches the ad
    // afterwards.
    const auto keptAlive = shared_from_this();
    Hidden.Raise();
    MarkDestroyed();
}

}  // namespace Nembril::CrossPromo
