/*
 * Bridges to the Java advertising plugin by wrapping a C++ callback in a proxy object, registering
 * it as the listener and then starting the query.
 */
#pragma once

#include "platform/java/JavaClass.h"

namespace Nembril::NativeAdvertisements {

using Listener = std::function<void(std::string adId, std::string errorMessage, bool isLimitTrackingEnabled)>;

/// Asks the advertising plugin, which answers later and on any thread.
inline void DetermineAdvertisingInfo(Listener listener) {
    using namespace ::Platform;
    const auto plugin =
        JavaClass("com.nembril.advertisements.NativeAdvertisements").CallStatic<JavaObject>("getInstance");
    // Registered before the query starts, so that an early answer already has a listener to reach.
    plugin.Call("setListener", JavaObject("AndroidAdvertisementsNativeProxy")
                                   .Define("onAdvertisingIdentifierStatusReceived", std::move(listener)));
    plugin.Call("determineAdvertisingInfo");
}

}  // namespace Nembril::NativeAdvertisements
