#pragma once

#include "platform/java/Android.h"

namespace Karvo {

enum class Storefront { GooglePlayStore = 0 };

/// Small errands across the Java bridge. A failure is a `Platform::JavaError`.
namespace AndroidUtils {

/// The SDK's utility plugin.
::Platform::JavaObject NativeUtilities();

// Both containers leave out the entries without a value.
inline ::Platform::JavaObject CreateAndroidBundleFromDictionary(const ::Platform::Parameters& map) {
    return ::Platform::Android::CreateBundle(map);
}
::Platform::JavaObject CreateJavaMapFromDictionary(const ::Platform::Parameters& map);

/// A system property.
std::string GetProp(const std::string& name);
constexpr Storefront GetCurrentStorefront() {
    return Storefront::GooglePlayStore;
}

}  // namespace AndroidUtils

// These two belong to another platform and do nothing here.
struct IOSReviewController {
    static void RequestReview() {}
};
struct StoreNativeView {
    static void ShowAppInStore(const std::string& /*appId*/) {}
};

}  // namespace Karvo
