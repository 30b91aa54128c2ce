#include <malloc.h>
#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "bench/AllocationCount.h"
#include "bench/Comparison.h"
#include "bench/FreshProcess.h"
#include "engine/content/Content.h"
#include "framework/Core.h"
#include "framework/json/Json.h"
#include "framework/log/Log.h"

namespace Bench {
namespace {

using namespace Nembril;

constexpr std::size_t Megabyte = 1 << 20;

/// `piece(i)` again and again between the two ends, until the text has that size.
std::string Repeat(std::size_t size, std::string text, const std::function<std::string(int)>& piece, const char* end) {
    for (int i = 0; text.size() < size; ++i) text += piece(i);
    return text + end;
}

std::string Catalogue(std::size_t size) {
    const auto entry = [](int i) {
        return fmt::format(
            R"({{"id":{0},"name":"Game \"{0}\"","url":"https://promo.tarnwick.test/click?app={0}",)"
            R"("price":{0}.99,"free":false,"tags":["action","casual"],"art":{{"width":320,"video":null}}}},)",
            i);
    };
    return Repeat(size, "[", entry, "{}]");
}

std::string ManyKeys(std::size_t size) {
    return Repeat(size, "{", [](int i) { return fmt::format(R"("{:07}":0,)", i); }, "}");
}

std::string DeepAndUnfinished(std::size_t size) {
    return Repeat(
        size, std::string(200, '['), [](int) { return std::string(50, '[') + std::string(50, ']') + ','; }, "");
}

std::string Escapes(std::size_t size) {
    return Repeat(size, "[\"", [](int) { return R"(\ud83d\ud83d\n)"; }, "");
}

/// Gives both sides of a comparison the same kind of memory. Left alone, the allocator keeps the pages of one and
/// returns those of the other, and the ratio measures the kernel.
class Heap {
public:
    /// `Warm` keeps every page. `Cold` returns them after each reading, which then pays for all that it touches.
    enum Kind { Warm, Cold };

    explicit Heap(Kind kind) : _kind(kind) { SetThresholds(32 * Megabyte, 1024 * Megabyte); }
    ~Heap() { SetThresholds(Megabyte / 8, Megabyte / 8); }

    template <class Reader>
    void Read(Reader read, const std::string& json) const {
        benchmark::DoNotOptimize(read(json));
        if (_kind == Cold) malloc_trim(0);
    }

private:
    static void SetThresholds(int map, int trim) {
        mallopt(M_MMAP_THRESHOLD, map);
        mallopt(M_TRIM_THRESHOLD, trim);
    }

    Kind _kind;
};

constexpr auto Ours = Json::GetPropertyTreeFromJson;
constexpr auto Nlohmann = [](const std::string& json) { return nlohmann::json::parse(json); };

/// The ratio is over nlohmann JSON, and should stay below 1.5.
void ReadOneMegabyteOfJson(benchmark::State& state, Heap::Kind kind) {
    const Heap heap(kind);
    const std::string json = Catalogue(Megabyte);
    Compare(state, [&] { heap.Read(Ours, json); }, [&] { heap.Read(Nlohmann, json); });
}
BENCHMARK_CAPTURE(ReadOneMegabyteOfJson, Warm, Heap::Warm)->Iterations(21);
BENCHMARK_CAPTURE(ReadOneMegabyteOfJson, Cold, Heap::Cold)->Iterations(21);

/// The ratio is over a tenth of the text, and should stay below 12.
void ReadTenTimesTheJson(benchmark::State& state, std::string (*make)(std::size_t)) {
    const Heap heap(Heap::Cold);
    const std::string small = make(Megabyte / 10);
    const std::string large = make(Megabyte);
    Compare(state, [&] { heap.Read(Ours, large); }, [&] { heap.Read(Ours, small); });
}
BENCHMARK_CAPTURE(ReadTenTimesTheJson, Catalogue, Catalogue)->Iterations(11);
BENCHMARK_CAPTURE(ReadTenTimesTheJson, ManyKeys, ManyKeys)->Iterations(11);
BENCHMARK_CAPTURE(ReadTenTimesTheJson, DeepAndUnfinished, DeepAndUnfinished)->Iterations(11);
BENCHMARK_CAPTURE(ReadTenTimesTheJson, Escapes, Escapes)->Iterations(11);

struct QuietOutput : DefaultOutputConfig {
    std::vector<CategoryConfig> Categories() const override { return {{"Bench", Severity::Error}}; }
    Severity TypeFilter() const override { return Severity::Warning | Severity::Error; }
    bool DisableBuiltInOutput() const override { return true; }
};

struct CountsFormatting {
    std::string ToString() const { return std::to_string(++count); }
    int& count;
};

/// Information is refused by its severity and warnings by their category. Both counters should be 0.
template <const auto& Write>
void LogCallThatNoOutputAccepts(benchmark::State& state) {
    const auto quiet = std::make_shared<QuietOutput>();
    Log::AddConfig(quiet);
    Log::SetAutogenerateCategories(true);
    int formatted = 0;
    const std::string longText(100, 'x');
    const std::size_t allocationsBefore = AllocationCount();
    for (auto _ : state) Write("{0} {1} {2}", longText, 1.5, CountsFormatting{formatted});
    const std::size_t allocations = AllocationCount() - allocationsBefore;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["formatted"] = formatted;
    Log::RemoveConfig(*quiet);
}
BENCHMARK(LogCallThatNoOutputAccepts<Log::InfoFormat>);
BENCHMARK(LogCallThatNoOutputAccepts<Log::WarningFormat>);

/// The ratio is loading the configuration and starting every service over the whole time to the first frame, and should
/// stay below 0.1. The first scene is empty, so the game's own only makes it smaller.
void StartTheServices(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto measure = [](const auto& dataFolder, auto done) {
        const auto launch = Clock::now();
        Tarnwick::Application application({.dataFolder = dataFolder, .graphics = {.mode = GraphicsMode::Offscreen}});
        Runtime& runtime = application.GetRuntime();
        Content::AddText("Scene Nothing: {}\n", "bench.yaml");

        // The framework's steps lie between these marks, whose listeners come after its own.
        Clock::time_point mark;
        std::chrono::duration<double> framework{0};
        const Trackable measuring;
        runtime.BeforeFirstScene.Subscribe(measuring, [&] { framework += Clock::now() - mark; });
        Core::WillInitialize.Subscribe(measuring, [&] { mark = Clock::now(); });
        runtime.AfterFirstScene.Subscribe(measuring, [&] { framework += Clock::now() - mark; });
        mark = Clock::now();
        runtime.Start("Nothing");
        runtime.RunFrame();
        if (Core::IsInitialized()) done(framework / (Clock::now() - launch));
    };
    std::vector<double> ratios;
    for (auto _ : state) ratios.push_back(InFreshProcess<double>(measure));
    state.counters["ratio"] = Median(ratios);
}
BENCHMARK(StartTheServices)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
