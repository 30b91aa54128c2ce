/*
 * Wraps the few calls into the phone's own classes that several libraries need, naming classes and
 * methods as texts that get resolved when the call runs.
 */
#include "platform/java/Android.h"

namespace Platform::Android {

JavaObject CurrentActivity() {
    return JavaClass(PlayerClass).GetStatic<JavaObject>("currentActivity");
}

bool HasLaunchIntent(const std::string& packageName) {
    const auto packageManager = CurrentActivity().Call<JavaObject>("getPackageManager");
    return static_cast<bool>(packageManager.Call<JavaObject>("getLaunchIntentForPackage", packageName));
}

JavaObject CreateBundle(const Parameters& parameters) {
    // `value.index()` picks the entry, so the order here has to match the alternatives of
    // `ParameterValue`: index 2 calls "putInt". A null entry leaves that value out of the bundle.
    static constexpr std::array<const char*, std::variant_size_v<ParameterValue>> Setters{
        nullptr, "putBoolean", "putInt", "putLong", "putFloat", "putDouble", "putString", nullptr, nullptr};
    JavaObject bundle = JavaClass("android.os.Bundle").New();
    for (const auto& [name, value] : parameters) {
        if (const char* setter = Setters[value.index()]) {
            std::visit([&](const auto& typed) { bundle.Call(setter, name, typed); }, value);
        }
    }
    return bundle;
}

}  // namespace Platform::Android
