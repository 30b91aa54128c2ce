#pragma once

#include "platform/java/Android.h"
#include "sdk/Sdk.h"

namespace Karvo {

/// Tells which other apps are installed. One that the phone will not tell about counts as not installed.
class WhitelistMechanism final : public Engine::Component {
public:
    static inline Engine::Ref<WhitelistMechanism> instance;

    void Initialize() { instance = this; }

    static bool HasApp(const std::string& packageName) {
        try {
            return ::Platform::Android::HasLaunchIntent(packageName);
        } catch (const ::Platform::JavaError&) {
            return false;
        }
    }

    /// Whether any of the social network's apps is.
    static bool IsFbInstalled() {
        return HasApp("com.socialnetwork.messenger") || HasApp("com.socialnetwork.messenger.lite") ||
               HasApp("com.socialnetwork.lite") || HasApp("com.socialnetwork.app");
    }
};

}  // namespace Karvo
