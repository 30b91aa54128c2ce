/*
 * Sets up the engine's services, drives each frame through them in a fixed order, and takes them
 * down again. The constructor locks the data folder and publishes the instance through `current`,
 * by which the static functions and `ModuleOf` reach it. `Run` repeats `RunFrame`, which
 * alternates component callbacks with module phases, until `quitRequested` is set. Quitting goes
 * from the scene to the preferences to the modules, so components can still use modules while they
 * are being destroyed.
 */
#include "engine/runtime/Runtime.h"

#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/EngineTypes.h"
#include "engine/content/Content.h"
#include "engine/core/EngineLog.h"
#include "engine/core/FrameClock.h"
#include "engine/core/MainThread.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentCalls.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Interpolated.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// A longer gap between frames means that the process was suspended, and does not count as time played.
constexpr double LongestFrame = 0.5;

constinit Runtime* current = nullptr;
constinit std::atomic<bool> quitRequested = false;

}  // namespace

/// Keeps other processes off the data folder. The system releases it however this process ends.
class Runtime::FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        // The lock sits on the folder itself, without a lock file. `O_CLOEXEC` keeps a program
        // started by this one from inheriting the descriptor and holding the lock on.
        _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (_descriptor < 0) {
            throw StartupError(fmt::format("Cannot use the data folder {}: {}", folder.string(),
                                           error ? error.message() : std::strerror(errno)));
        }
        if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            // Closed by hand, since a constructor that throws gets no destructor call.
            close(_descriptor);
            throw StartupError(fmt::format("Another process is using the data folder {}", folder.string()));
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { close(_descriptor); }

private:
    int _descriptor;
};

// The lock is taken before the log and the preferences are opened, so a second process is turned
// away without touching them. It reads `_options`, which must stay declared ahead of `_lock`.
Runtime::Runtime(RuntimeOptions options)
    : _options(std::move(options)), _lock(std::make_unique<FolderLock>(_options.app.dataFolder)) {
    if (current) throw std::logic_error("There is a runtime already");
    current = this;
    MainThread::Claim();
    FrameClock::Reset(_options.simulatedClock ? std::optional(_options.simulatedClock->start) : std::nullopt);
    Random().Seed(Time::WallClock().time_since_epoch().count());
    EngineLog::SetFile(_options.app.dataFolder / _options.logFileName);
    Preferences::Load(_options.app.dataFolder / "preferences.json");
    RegisterEngineTypes();
    try {
        if (!_options.app.contentFolder.empty()) Content::AddFolder(_options.app.contentFolder);
    } catch (const ContentError& error) {
        // The destructor does not run after a throw here, so `current` would be left pointing at a
        // dead object.
        current = nullptr;
        throw StartupError(error.what());
    }
}

Runtime::~Runtime() {
    Quit();
    EngineLog::SetFile({});
    // Otherwise `Run` of a later runtime in this process would return without a frame.
    quitRequested = false;
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("There is no runtime");
    return *current;
}

const AppInfo& AppInfo::Current() {
    return Runtime::Current()._options.app;
}

void Detail::AdoptModule(std::unique_ptr<Module> module) {
    // A module that asks for another in its constructor is adopted after that one, and so is
    // destroyed before it.
    Runtime::Current()._modules.push_back(std::move(module));
}

void Runtime::RequestQuit() {
    quitRequested = true;
}

bool Runtime::IsQuitRequested() {
    return quitRequested;
}

void Runtime::Start(const std::string& firstScene) {
    BeforeFirstScene.Raise();
    Scene::Load(firstScene);
    AfterFirstScene.Raise();
}

void Runtime::RunFrame() {
    FrameClock::BeginFrame(MeasureFrame());
    RunModules(Phase::Input);
    ComponentCalls::RunStarts();
    while (FrameClock::NextPhysicsStep()) {
        Interpolated::BeforeStep();
        ComponentCalls::RunPhysicsSteps();
        RunModules(Phase::PhysicsStep);
        Interpolated::AfterStep();
    }
    ComponentCalls::RunUpdates();
    MainThread::RunPosted();
    Flow::ResumeDue();
    Tweens::Advance();
    RunModules(Phase::Navigation);
    RunModules(Phase::Animation);
    // What this frame has created gets to set itself up before it is first seen.
    ComponentCalls::RunStarts();

    Interpolated::BeginPresenting();
    // Components started just above are on the frame lists by now, so they get this call in the
    // same frame but their first `OnUpdate` in the next.
    ComponentCalls::RunLateUpdates();
    RunModules(Phase::BeforeDraw);
    RunModules(Phase::Draw);
    Interpolated::EndPresenting();

    Flow::ResumeAtEndOfFrame();
    Hierarchy::DestroyDue();
    RunModules(Phase::AfterFrame);
}

void Runtime::Run() {
    auto due = SteadyClock::now();
    while (!quitRequested) {
        RunFrame();
        if (_targetFrameRate <= 0 || UsesSimulatedClock()) continue;
        // At 60 frames a second the step is 16.67 ms. A 5 ms frame sleeps for the remaining 11.67;
        // a 20 ms frame moves `due` up to now, so lost time is not made up by a burst of short
        // frames.
        due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / _targetFrameRate, SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
}

void Runtime::Quit() {
    // The destructor calls this again after an explicit quit, and a callback may call it from
    // inside.
    if (std::exchange(_hasQuit, true)) return;
    ComponentCalls::SendQuit();
    EngineLog::Guard("Quitting", [this] { Quitting.Raise(); });
    Hierarchy::DestroyAll();
    Flow::StopAll();
    Tweens::KillAll();
    Preferences::Flush();
    while (!_modules.empty()) {
        // Out of the list first, since a destructor may ask for another module.
        const auto module = std::move(_modules.back());
        _modules.pop_back();
    }
    MainThread::Claim();
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    ComponentCalls::SendPause(paused);
    if (paused) Preferences::Flush();
}

void Runtime::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) ComponentCalls::SendFocus(focused);
}

double Runtime::MeasureFrame() {
    if (_options.simulatedClock) return _options.simulatedClock->frameSeconds;
    const auto now = SteadyClock::now();
    // The first frame has no predecessor and measures 0. A gap of 3 seconds counts as 0.5.
    const std::chrono::duration<double> elapsed = now - std::exchange(_lastFrame, now).value_or(now);
    return std::min(elapsed.count(), LongestFrame);
}

void Runtime::RunModules(Phase phase) {
    // By index, since a module may bring another into being.
    for (std::size_t i = 0; i < _modules.size(); ++i) {
        // The reference survives growth of the list, which moves the pointers and not the modules.
        // A module added during the loop still runs in this phase.
        Module& module = *_modules[i];
        try {
            module.Run(phase);
        } catch (const StartupError&) {
            throw;
        } catch (...) {
            EngineLog::CurrentException(DottedName(typeid(module)));
        }
    }
}

}  // namespace Engine
