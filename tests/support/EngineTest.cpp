/*
 * Runs the engine inside a test. The fixture fills `options`, builds the runtime from them and
 * steps it frame by frame, while a recorder keeps log lines by level until they are taken. The
 * destructor ends the runtime before it looks at the errors left over, so that those logged while
 * quitting count too.
 */
#include "tests/support/EngineTest.h"

#include "engine/core/MainThread.h"
#include "engine/core/Text.h"

namespace Engine {

LogRecorder::LogRecorder()
    : _subscription(EngineLog::Listen([this](LogLevel level, std::string_view text) {
          const std::scoped_lock lock(_mutex);
          _lines[level].emplace_back(text);
      })) {}

std::vector<std::string> LogRecorder::Take(LogLevel level) {
    const std::scoped_lock lock(_mutex);
    // Leaves an empty list behind, so a line is handed out once.
    return std::exchange(_lines[level], {});
}

EngineTest::EngineTest(ShippedContent content, double frameSeconds) {
    options.app = {
        .productName = "Test", .identifier = "test.tarnwick", .dataFolder = dataFolder.Path(), .isBatchMode = true};
    if (content == ShippedContent::Yes) options.app.contentFolder = AppInfo::ShippedContentFolder();
    options.simulatedClock = SimulatedClock{.frameSeconds = frameSeconds};
    runtime.emplace(options);
}

EngineTest::~EngineTest() {
    runtime.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void EngineTest::Restart() {
    runtime.emplace(options);
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) runtime->RunFrame();
}

void EngineTest::RunFor(double seconds) {
    // Rounded to whole frames: one second at 0.02 a frame is 50 frames.
    RunFrames(ToInt(std::round(seconds / options.simulatedClock->frameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    const double end = Time::RealNow() + seconds;
    while (!condition()) {
        // Background work that is not idle within 60 seconds also ends the wait. The condition
        // comes first, so one that already holds costs no frame.
        if (Time::RealNow() >= end || !BackgroundWork::WaitUntilIdle(std::chrono::seconds(60))) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::AddContent(std::string_view text) {
    const auto lines = Split(text, '\n');
    std::size_t indent = std::string_view::npos;
    // An empty line yields `npos` and so cannot lower the minimum. Lines indented by 4 and 6 end
    // up at 0 and 2.
    for (const std::string_view line : lines) indent = std::min(indent, line.find_first_not_of(' '));
    std::string content;
    for (const std::string_view line : lines)
        content.append(line.substr(std::min(indent, line.size()))).push_back('\n');
    Content::AddText(std::move(content), "test.yaml");
}

}  // namespace Engine
