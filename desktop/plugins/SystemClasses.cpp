/*
 * Supplies the Android and Java system classes that the game's code reaches through the
 * JavaMachine: locale, containers, activity, display and crash handling. The answers come from the
 * device's profile and the screen, and calls with an outside effect are written to the journal
 * instead of being carried out. The exception is an uncaught exception, which really ends the
 * process. Objects are linked by getters, so a caller walks from the activity to the window
 * manager and the display, or from the main looper to its thread and the crash handler.
 */
#include "desktop/plugins/Plugins.h"
#include "engine/core/EngineLog.h"
#include "engine/window/Screen.h"
#include "platform/java/Android.h"
#include "platform/text/Culture.h"

namespace Desktop {
namespace {

using namespace Platform;

// The length of the simulated screen's diagonal, from which its pixel density is worked out.
constexpr float ScreenInches = 6.1f;
constexpr const char* Constructor = JavaMachine::Constructor;

/// The language and the country of a locale written like "de-AT" or "de_AT". Neither need exist.
std::pair<std::string, std::string> SplitLocale(const std::string& locale) {
    // The language ends at the first separator and the country begins after the last, so a script
    // in between is passed over: "zh-Hant-TW" gives "zh" and "TW". "de" has no separator and gives
    // no country.
    const auto separator = locale.find_first_of("-_");
    if (separator == std::string::npos) return {locale, ""};
    return {locale.substr(0, separator), locale.substr(locale.find_last_of("-_") + 1)};
}

void DefineLocale(JavaMachine& java, const SharedDevice& device) {
    java.DefineClass("java.util.Locale").Define("getDefault", [device] {
        // A profile without a locale yields an empty object in place of a Locale. Otherwise both
        // parts are fixed when the object is made, while the profile itself is read anew on each
        // call.
        if (device->profile.locale.empty()) return JavaObject();
        const auto [language, country] = SplitLocale(device->profile.locale);
        return JavaObject("java.util.Locale")
            .Define("getLanguage", [language] { return language; })
            .Define("getCountry", [country] { return country; });
    });

    JavaObject utilities("com.zelkor.sdk.Utils");
    utilities.Define("getISOCountry", [device] {
        // Looks the region up by the country part of the locale. A country that is not found gives
        // an empty text, not an error.
        const auto region = RegionInfo::Find(SplitLocale(device->profile.locale).second);
        return region ? region->ThreeLetterISORegionName() : std::string();
    });
    utilities.Define("GetAndroidSystemProperty", [device](const std::string& name) {
        return name == "persist.sys.locale" ? device->profile.locale : std::string();
    });
    java.DefineClass("com.zelkor.sdk.Utils").Define("instance", [utilities] { return utilities; });
}

template <class T>
void DefineBox(JavaMachine& java, const char* className) {
    // The closure keeps the pointer and not a copy of the name, so `className` must outlive the
    // class. The callers pass string literals. The value is attached as a `ParameterValue`, the
    // type that the map's "put" takes out of a box.
    java.DefineClass(className).Define(Constructor, [className](T value) {
        return JavaObject(className).Attach(std::make_shared<ParameterValue>(std::move(value)));
    });
}

/// Both containers keep their entries as attached `Parameters`.
void DefineContainers(JavaMachine& java) {
    java.DefineClass("android.os.Bundle").Define(Constructor, [] {
        // Made inside the constructor, so each bundle has entries of its own. The setters and the
        // attachment share them, so whatever is put in later shows up for a reader of the attached
        // `Parameters`.
        const auto entries = std::make_shared<Parameters>();
        // The argument serves only to name the type: `setter(float())` returns a closure that
        // takes a key and a float.
        const auto setter = [entries]<class T>(T) {
            // Appends without looking for the key, so putting "level" twice keeps both entries, in
            // the order of the calls.
            return [entries](const std::string& key, T value) { entries->emplace_back(key, std::move(value)); };
        };
        return JavaObject("android.os.Bundle")
            .Attach(entries)
            .Define("putBoolean", setter(bool()))
            .Define("putInt", setter(std::int32_t()))
            .Define("putLong", setter(std::int64_t()))
            .Define("putFloat", setter(float()))
            .Define("putDouble", setter(double()))
            .Define("putString", setter(std::string()));
    });
    java.DefineClass("java.util.HashMap").Define(Constructor, [] {
        const auto entries = std::make_shared<Parameters>();
        // The map takes its values as objects, so they arrive boxed and are unwrapped here. Its
        // entries end up in the same form as a bundle's.
        const auto put = [entries](const std::string& key, const JavaObject& box) {
            entries->emplace_back(key, box.Attached<ParameterValue>());
        };
        return JavaObject("java.util.HashMap").Attach(entries).Define("put", put);
    });
    DefineBox<bool>(java, "java.lang.Boolean");
    DefineBox<std::int32_t>(java, "java.lang.Integer");
    DefineBox<std::int64_t>(java, "java.lang.Long");
    DefineBox<float>(java, "java.lang.Float");
    DefineBox<double>(java, "java.lang.Double");
    DefineBox<std::string>(java, "java.lang.String");
}

// An object with one getter and a fixed answer, the link from which the chains of getters below
// are built.
JavaObject Returning(const char* className, const char* getter, const JavaObject& result) {
    return JavaObject(className).Define(getter, [result] { return result; });
}

// Serves both as the Java constructor of an Intent and for launch intents. "startActivity" reads
// the action back under the same name.
JavaObject NewIntent(const std::string& action) {
    return JavaObject("android.content.Intent").Set("action", action);
}

void DefineActivity(JavaMachine& java, const SharedDevice& device) {
    JavaObject packageManager("android.content.pm.PackageManager");
    packageManager.Define("getLaunchIntentForPackage", [device](const std::string& package) {
        device->journal.Record("system", "getLaunchIntentForPackage", package);
        // An app that the profile does not list gets an empty object, which is how the caller
        // learns that it is not installed.
        const bool installed = std::ranges::count(device->profile.installedApps, package) > 0;
        return installed ? NewIntent("android.intent.action.MAIN") : JavaObject();
    });

    JavaObject display("android.view.Display");
    display.Define("getMetrics", [](JavaObject metrics) {
        // Diagonal pixels over diagonal inches: 1080 by 2400 pixels have a diagonal of about 2632,
        // which gives some 431 dots per inch. The size is read on each call, so the result follows
        // a change of the window.
        const float dotsPerInch = glm::length(Engine::Screen::Size()) / ScreenInches;
        metrics.Set("xdpi", dotsPerInch).Set("ydpi", dotsPerInch);
    });
    JavaObject windowManager = Returning("android.view.WindowManager", "getDefaultDisplay", display);

    JavaObject activity("android.app.Activity");
    activity.Define("getPackageManager", [packageManager] { return packageManager; });
    activity.Define("getWindowManager", [windowManager] { return windowManager; });
    // Only records the intent's action; no other app is opened.
    activity.Define("startActivity", [device](const JavaObject& intent) {
        device->journal.Record("system", "startActivity", intent.Get<std::string>("action"));
    });

    java.DefineClass(Android::PlayerClass).Set("currentActivity", activity);
    java.DefineClass("android.content.Intent").Define(Constructor, &NewIntent);
    java.DefineClass("android.util.DisplayMetrics").Define(Constructor, [] {
        return JavaObject("android.util.DisplayMetrics");
    });
}

void DefineCrashHandler(JavaMachine& java, const SharedDevice& device) {
    JavaObject handler("java.lang.Thread.UncaughtExceptionHandler");
    handler.Define("uncaughtException", [device](const JavaObject& /*thread*/, const JavaObject& exception) {
        // The message is stored under this name by the Exception constructor below, and both
        // places must agree on it.
        const auto message = exception.Get<std::string>("message");
        // The record and the log line have to come before the exit, since nothing after it runs,
        // destructors and `atexit` handlers included.
        device->journal.Record("crashReports", "uncaughtException", message);
        Engine::EngineLog::Error("The application crashed: {}", message);
        std::_Exit(EXIT_FAILURE);  // As in a crash, nothing is saved or wound up.
    });
    const JavaObject thread = Returning("java.lang.Thread", "getUncaughtExceptionHandler", handler);
    JavaObject looper = Returning("android.os.Looper", "getThread", thread);

    java.DefineClass("android.os.Looper").Define("getMainLooper", [looper] { return looper; });
    java.DefineClass("java.lang.Exception").Define(Constructor, [](const std::string& message) {
        return JavaObject("java.lang.Exception").Set("message", message);
    });
}

}  // namespace

void DefineSystemClasses(JavaMachine& java, const SharedDevice& device) {
    DefineLocale(java, device);
    DefineContainers(java);
    DefineActivity(java, device);
    DefineCrashHandler(java, device);
}

}  // namespace Desktop
