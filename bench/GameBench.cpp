#include <GLES3/gl3.h>
#include <SDL.h>

#include "bench/Comparison.h"
#include "bench/FreshProcess.h"
#include "engine/core/Preferences.h"
#include "game/levels/LevelManager.h"
#include "game/match/MatchManager.h"
#include "tools/playtest/Session.h"

// These use a window when there is a display, and draw offscreen otherwise.
namespace Bench {
namespace {

using namespace Tarnwick;
using namespace Tarnwick::Playtest;
using Clock = std::chrono::steady_clock;

constexpr int BusiestLevel = 20;

GraphicsMode Mode() {
    return std::getenv("DISPLAY") ? GraphicsMode::Window : GraphicsMode::Offscreen;
}

/// Has sounds made and mixed as for speakers, on a machine without any as well, and heard by nobody.
AudioMode UnheardSpeakers() {
    setenv("ALSOFT_DRIVERS", "null", 1);
    return AudioMode::Speakers;
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Start {
    double firstFrameMs;
    double menuMs;
    double megabytes;
};

Start StartBareWindow() {
    return InFreshProcess<Start>([](const auto&, auto done) {
        const auto start = Clock::now();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, Mode() == GraphicsMode::Window ? "x11" : "offscreen");
        SDL_Init(SDL_INIT_VIDEO);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_Window* window =
            SDL_CreateWindow("", 0, 0, Screen::DefaultSize.x, Screen::DefaultSize.y, SDL_WINDOW_OPENGL);
        if (!window || !SDL_GL_CreateContext(window)) return;
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        glFinish();
        done({MillisecondsSince(start), 0, PeakMegabytes()});
    });
}

Start StartGame() {
    return InFreshProcess<Start>([](const auto& dataFolder, auto done) {
        const auto start = Clock::now();
        Application game({.dataFolder = dataFolder, .graphics = {.mode = Mode()}, .audio = UnheardSpeakers()});
        game.Start();
        game.GetRuntime().RunFrame();
        const double firstFrameMs = MillisecondsSince(start);
        while (!LevelManager::Instance() || LevelManager::Instance()->IsLoading()) game.GetRuntime().RunFrame();
        done({firstFrameMs, MillisecondsSince(start), PeakMegabytes()});
    });
}

/// A first start. Both ratios are over the time to the first frame of a bare window that only clears.
void StartUp(benchmark::State& state) {
    std::vector<double> bare, firstFrame, menu;
    for (auto _ : state) {
        bare.push_back(StartBareWindow().firstFrameMs);
        const Start game = StartGame();
        firstFrame.push_back(game.firstFrameMs / bare.back());
        menu.push_back(game.menuMs / bare.back());
    }
    state.counters = {{"bareMs", Median(bare)}, {"firstFrameRatio", Median(firstFrame)}, {"menuRatio", Median(menu)}};
}
BENCHMARK(StartUp)->Iterations(9)->UseRealTime()->Unit(benchmark::kMillisecond);

struct Match {
    double medianMs;
    double slowMs;
    double worstMs;
    double levelChangeMs;
    double megabytes;
};

/// The skilled player's match on the busiest level, with sound. Its thinking is not counted, and it sees no video.
Match PlayMatch(int quality) {
    return InFreshProcess<Match>([quality](const auto& dataFolder, auto done) {
        std::ignore =
            WriteFileAtomically(dataFolder / "preferences.json", fmt::format(R"({{"quality": {}}})", quality));
        std::ignore = WriteFileAtomically(dataFolder / "phone.yaml", "ads: {fill: false}\nremoteConfig: {}");
        Session session({.dataFolder = dataFolder,
                         .deviceFile = dataFolder / "phone.yaml",
                         .level = BusiestLevel,
                         .graphics = {.mode = Mode()},
                         .audio = UnheardSpeakers()});
        const auto player = Player::Create(PlayerKind::Skilled, 1);
        std::vector<double> frames;
        while (session.MatchesPlayed() == 0) {
            player->Update();
            const double milliseconds = SecondsOf([&] { session.RunFrame(); }) * 1000;
            if (MatchManager::Instance() && MatchManager::Instance()->IsMatchGoing()) frames.push_back(milliseconds);
        }
        const double megabytes = PeakMegabytes();

        const auto start = Clock::now();
        LevelManager::Instance()->GoToNextLevel();
        while (LevelManager::Instance()->IsLoading()) session.RunFrame();
        std::ranges::sort(frames);
        done({Median(frames), frames[frames.size() * 99 / 100], frames.back(), MillisecondsSince(start), megabytes});
    });
}

/// The argument is the quality level. The times are in median frames; memory is over a bare window's.
void BusiestMatch(benchmark::State& state) {
    for (auto _ : state) {
        const Match match = PlayMatch(static_cast<int>(state.range(0)));
        state.counters = {{"medianMs", match.medianMs},
                          {"percentile99", match.slowMs / match.medianMs},
                          {"worst", match.worstMs / match.medianMs},
                          {"levelChange", match.levelChangeMs / match.medianMs},
                          {"megabytes", match.megabytes},
                          {"memoryRatio", match.megabytes / StartBareWindow().megabytes}};
    }
}
BENCHMARK(BusiestMatch)->DenseRange(0, 2)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// How many times faster than its game time a match runs, the start and the player's thinking included.
void MatchWithoutGraphics(benchmark::State& state) {
    for (auto _ : state) {
        state.counters["speedUp"] = InFreshProcess<double>([](const auto& dataFolder, auto done) {
            const auto start = Clock::now();
            Session session({.dataFolder = dataFolder, .level = BusiestLevel});
            const double gameSeconds = session.PlayMatch(*Player::Create(PlayerKind::Skilled, 1))->seconds;
            done(gameSeconds * 1000 / MillisecondsSince(start));
        });
    }
}
BENCHMARK(MatchWithoutGraphics)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
