#pragma once

#include "platform/Parameters.h"
#include "platform/java/JavaClass.h"

/// The uses of the phone's own classes that several libraries share. A failure is a `JavaError`.
namespace Platform::Android {

/// The class whose static field "currentActivity" is the activity that the engine runs in.
inline constexpr const char* PlayerClass = "com.tarnwick.engine.Player";

JavaObject CurrentActivity();
/// Whether the package manager has a launch intent for that package.
bool HasLaunchIntent(const std::string& packageName);
/// A new "android.os.Bundle" of the entries that have a value, in order.
JavaObject CreateBundle(const Parameters& parameters);

}  // namespace Platform::Android
