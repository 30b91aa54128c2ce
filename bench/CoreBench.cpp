#include <ctime>

#include "bench/Comparison.h"
#include "engine/Engine.h"
#include "engine/content/Content.h"

namespace Bench {
namespace {

using namespace Engine;

constexpr int ObjectCount = 10'000;

class Counter : public Component {
public:
    void OnUpdate() override { ++_count; }

private:
    int _count = 0;
};

class Bystander final : public Component {};

/// The ratio is a frame over a plain loop of the same virtual calls.
void FrameOfTenThousandCallbacks(benchmark::State& state) {
    BareRuntime engine;
    std::vector<Counter*> counters;
    counters.reserve(ObjectCount);
    for (int i = 0; i < ObjectCount; ++i) counters.push_back(&SceneObject::Create("Counter").Add<Counter>());
    engine.runtime.RunFrame();
    Compare(
        state, [&] { engine.runtime.RunFrame(); },
        [&] {
            for (Counter* counter : counters) counter->OnUpdate();
        });
}
BENCHMARK(FrameOfTenThousandCallbacks);

/// Takes the same time for any number of components.
void FrameWithoutCallbacks(benchmark::State& state) {
    BareRuntime engine;
    for (int i = 0; i < state.range(0); ++i) SceneObject::Create("Bystander").Add<Bystander>();
    for (int frame = 0; frame < 4; ++frame) engine.runtime.RunFrame();
    for (auto _ : state) engine.runtime.RunFrame();
}
BENCHMARK(FrameWithoutCallbacks)->Arg(0)->Arg(ObjectCount);

/// The ratio is making and destroying a copy of a template over merely parsing its text.
void InstantiateTemplate(benchmark::State& state) {
    BareRuntime engine;
    Types::Register<Bystander>();
    std::string text = "Template Tree:\n  children:\n";
    for (int i = 0; i < 50; ++i)
        text += fmt::format("    Branch{0}: {{position: [0, {0}, 0], Bystander: {{enabled: true}}}}\n", i);
    Content::AddText(text, "bench.yaml");
    const Template<> tree("Tree");
    const auto instantiate = [&] {
        tree.Instantiate().Destroy();
        engine.runtime.RunFrame();
    };
    Compare(state, instantiate, [&] { ContentNode::Parse(text, "bench.yaml"); });
}
BENCHMARK(InstantiateTemplate);

class QuitAfterFrames final : public Component {
public:
    static constexpr int Frames = 30;

    void OnUpdate() override {
        if (++_frames == Frames) Runtime::RequestQuit();
    }

private:
    int _frames = 0;
};

/// Frames at 60 a second on the real clock. "busy" is the processor's time over the time that passed: near 0 for a
/// limiter that sleeps, and near 1 for one that spins.
void FrameLimiter(benchmark::State& state) {
    const TemporaryFolder dataFolder;
    Runtime runtime({.app = {.dataFolder = dataFolder.Path(), .isBatchMode = true}});
    runtime.SetTargetFrameRate(60);
    for (auto _ : state) {
        SceneObject::Create("Clock").Add<QuitAfterFrames>();
        const std::clock_t processorStart = std::clock();
        const double seconds = SecondsOf([&] { runtime.Run(); });
        const double processorSeconds = double(std::clock() - processorStart) / CLOCKS_PER_SEC;
        state.counters = {{"busy", processorSeconds / seconds}, {"framesPerSecond", QuitAfterFrames::Frames / seconds}};
    }
}
BENCHMARK(FrameLimiter)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
