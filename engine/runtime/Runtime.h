#pragma once

#include <atomic>
#include <chrono>
#include <optional>

#include "engine/core/Event.h"
#include "engine/runtime/AppInfo.h"
#include "engine/runtime/Module.h"

namespace Engine {

/// The program cannot start, for a reason that its user can mend. The message is one line.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A clock on which every frame takes the same time, however long it really takes.
struct SimulatedClock {
    double frameSeconds = 1.0 / 60.0;
    std::chrono::system_clock::time_point start{std::chrono::seconds(1'800'000'000)};
};

struct RuntimeOptions {
    AppInfo app;
    std::string logFileName = "tarnwick.log";
    /// None for the real clock.
    std::optional<SimulatedClock> simulatedClock;
};

/// The running engine: it locks the data folder, opens the log, the preferences and the content, and runs the frames.
/// There is one at a time, and the thread that makes it is the main thread. Its destructor quits.
class Runtime {
public:
    /// Throws `StartupError` when the data folder cannot be made or another process is using it.
    explicit Runtime(RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Throws `std::logic_error` when there is none.
    static Runtime& Current();
    /// Ends `Run` after the current frame. Safe in a signal handler.
    static void RequestQuit();
    static bool IsQuitRequested();

    /// Loads the first scene, between the two events below.
    void Start(const std::string& firstScene);
    void RunFrame();
    /// Runs frames until a quit is requested, sleeping between them to keep to the target frame rate.
    void Run();
    /// Tells the components, destroys the scene, flushes the preferences and ends the modules.
    void Quit();

    bool UsesSimulatedClock() const { return _options.simulatedClock.has_value(); }
    int TargetFrameRate() const { return _targetFrameRate; }
    /// 0 or less runs without a limit.
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    /// Tells the components; pausing also flushes the preferences. Frames go on.
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    Event<> BeforeFirstScene;
    Event<> AfterFirstScene;
    /// After the components have heard of the quit, while the scene still stands.
    Event<> Quitting;

private:
    friend struct AppInfo;
    friend void Detail::AdoptModule(std::unique_ptr<Module> module);
    class FolderLock;

    double MeasureFrame();
    void RunModules(Phase phase);

    RuntimeOptions _options;
    std::unique_ptr<FolderLock> _lock;
    std::vector<std::unique_ptr<Module>> _modules;
    std::optional<std::chrono::steady_clock::time_point> _lastFrame;
    int _targetFrameRate = 60;
    bool _paused = false;
    bool _focused = true;
    bool _hasQuit = false;
};

}  // namespace Engine
