#pragma once

#include <mutex>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/core/Files.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

/// Collects the engine log's lines for as long as it lives.
class LogRecorder {
public:
    LogRecorder();

    /// The lines of that level since it was last taken.
    std::vector<std::string> Take(LogLevel level);

private:
    std::mutex _mutex;
    std::map<LogLevel, std::vector<std::string>> _lines;
    Subscription _subscription;
};

/// A runtime on the simulated clock, with a fresh data folder. An error line that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    enum class ShippedContent { No, Yes };

    explicit EngineTest(ShippedContent content = ShippedContent::No, double frameSeconds = 0.02);
    ~EngineTest() override;

    /// Quits, and starts a new runtime on the same data folder.
    void Restart();

    void RunFrames(int count = 1);
    /// Real time on the simulated clock.
    void RunFor(double seconds);
    /// Runs frames until the condition holds, letting background work finish between them. False when it still does
    /// not after that many simulated seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Adds definitions, as the file "test.yaml". Indentation common to all lines is ignored.
    static void AddContent(std::string_view text);

    std::vector<std::string> TakeErrors() { return log.Take(LogLevel::Error); }
    std::vector<std::string> TakeWarnings() { return log.Take(LogLevel::Warning); }

    TemporaryFolder dataFolder;
    LogRecorder log;
    RuntimeOptions options;
    std::optional<Runtime> runtime;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is " << glm::distance(arg, expected) << " away";
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace Engine
