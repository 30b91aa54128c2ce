/*
 * Stores a start time for each running key in a map and, when the key ends, logs the time passed
 * in seconds and in frames.
 */
#include "framework/app/Performance.h"

#include "engine/runtime/AppInfo.h"
#include "framework/log/Log.h"

namespace Nembril::Performance {
namespace {

// The frame's clock stands still while code runs, so it cannot measure any.
using Clock = std::chrono::steady_clock;

std::map<std::string, Clock::time_point> registeredExecutions;

}  // namespace

void StartExecution(const std::string& key) {
    // `emplace` leaves an existing entry alone, so a second start keeps the first start time.
    if (AppInfo::Current().isDevelopmentBuild && !registeredExecutions.emplace(key, Clock::now()).second) {
        Log::InfoFormat("The key {0} already is measured. ignoring", key);
    }
}

void EndExecution(const std::string& key) {
    if (!AppInfo::Current().isDevelopmentBuild) return;
    // Extracting also removes the key, so it can be started again.
    const auto execution = registeredExecutions.extract(key);
    if (!execution) {
        Log::InfoFormat("The key {0} already not being currently measured. ignoring", key);
        return;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - execution.mapped()).count();
    // For example, 0.05 seconds count as about 3 frames.
    Log::InfoFormat("Execution of {0} ended. Measured time: {1}. Approx: {2} 60FPS frames", key, seconds,
                    seconds / (1.f / 60.f));
}

}  // namespace Nembril::Performance
