/*
 * Shows, hides and unloads the banner through static calls to a Java plugin class. Only showing
 * passes an identifier; the other two calls name no banner.
 */
#include "crosspromo/ads/Banner.h"

#include "framework/log/Log.h"
#include "platform/java/JavaClass.h"

namespace Nembril::CrossPromo {
namespace {

::Platform::JavaClass Plugin() {
    return ::Platform::JavaClass("com.zelkor.crosspromotion.WebViewBanner");
}

}  // namespace

void Banner::ShowInPlugin(const std::string& hostPage, const std::string& displayText) {
    Plugin().CallStatic("ShowBanner", Identifier(), hostPage, displayText);
}

void Banner::Hide() {
    Log::Info("[CP] Hide banner");
    Plugin().CallStatic("HideBanner");
    // Raised as soon as the call returns, without waiting for an answer from the plugin.
    Hidden.Raise();
}

void Banner::Destroy() {
    MarkDestroyed();
    Plugin().CallStatic("UnloadBanner");
}

}  // namespace Nembril::CrossPromo
