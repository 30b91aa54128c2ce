#include <SDL.h>
#include <GLES3/gl3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Comparison.h"
#include "engine/cameras/Camera.h"
#include "engine/content/Content.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Quality.h"

namespace Bench {
namespace {

using namespace Engine;

bool HasDisplay() {
    return std::getenv("DISPLAY") != nullptr;
}

/// Runs the work in a process of its own, in which the graphics driver has yet to be loaded. The child goes as soon as
/// it has called `done`, as tidying up is no part of what is measured.
template <class Work>
void InFreshProcess(Work work) {
    const TemporaryFolder dataFolder;
    const pid_t child = fork();
    if (child == 0) work(dataFolder.Path(), [] { _exit(0); });
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error("The child process failed.");
}

void LoadMeadow(Runtime& runtime, GraphicsMode mode) {
    Content::AddFolder(TARNWICK_BENCH_FOLDER "/drawing");
    Graphics::Open({.mode = mode});
    runtime.Start("Meadow");
}

void ShowBareWindow(const std::filesystem::path&, void (*done)()) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, HasDisplay() ? "x11" : "offscreen");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, Screen::DefaultSize.x, Screen::DefaultSize.y, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) _exit(1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    done();
}

/// A loading screen's worth: the engine starts and draws a bar on a backdrop.
void ShowFirstFrame(const std::filesystem::path& dataFolder, void (*done)()) {
    Runtime runtime({.app = {.dataFolder = dataFolder, .contentFolder = AppInfo::ShippedContentFolder()}});
    Content::AddText("Scene FirstFrame: {Canvas: {Canvas: {}, children: {Bar: {Panel: {}, Label: {text: Loading}}}}}", "");
    Graphics::Open({.mode = HasDisplay() ? GraphicsMode::Window : GraphicsMode::Offscreen});
    runtime.Start("FirstFrame");
    runtime.RunFrame();
    done();
}

/// The ratio is the time to the engine's first frame over that of a bare window that only clears.
void FirstFrame(benchmark::State& state) {
    Compare(state, [] { InFreshProcess(ShowFirstFrame); }, [] { InFreshProcess(ShowBareWindow); });
}
BENCHMARK(FirstFrame)->Iterations(9)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The ratio is a frame at the lowest quality over one at the highest; "highMs" is the latter's median.
void LowestQualityFrame(benchmark::State& state) {
    BareRuntime engine;
    LoadMeadow(engine.runtime, GraphicsMode::Offscreen);
    constexpr int Frames = 10;
    const auto runFrames = [&](int level, AntialiasingMode antialiasing) {
        Quality::SetLevel(level);
        Camera::Main()->SetAntialiasing(antialiasing);
        for (int frame = 0; frame < Frames; ++frame) engine.runtime.RunFrame();
    };
    std::vector<double> highSeconds;
    Compare(
        state, [&] { runFrames(0, AntialiasingMode::None); },
        [&] {
            highSeconds.push_back(SecondsOf([&] { runFrames(Quality::LevelCount() - 1, AntialiasingMode::Multisample); }));
        });
    std::ranges::sort(highSeconds);
    state.counters["highMs"] = highSeconds[highSeconds.size() / 2] * 1000 / Frames;
}
// After FirstFrame, whose children must not inherit a loaded driver.
BENCHMARK(LowestQualityFrame)->Iterations(15)->UseRealTime()->Unit(benchmark::kMillisecond);

void FrameWithNoGraphics(benchmark::State& state) {
    BareRuntime engine;
    LoadMeadow(engine.runtime, GraphicsMode::None);
    for (auto _ : state) engine.runtime.RunFrame();
}
BENCHMARK(FrameWithNoGraphics)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Bench
