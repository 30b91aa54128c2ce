#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "bench/AllocationCount.h"
#include "bench/Comparison.h"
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

void Read(const std::string& json) {
    benchmark::DoNotOptimize(Json::GetPropertyTreeFromJson(json));
}

/// The ratio is over nlohmann JSON, and should stay below 1.5.
void ReadOneMegabyteOfJson(benchmark::State& state) {
    const std::string json = Catalogue(Megabyte);
    Compare(state, [&] { Read(json); }, [&] { benchmark::DoNotOptimize(nlohmann::json::parse(json)); });
}
BENCHMARK(ReadOneMegabyteOfJson)->Iterations(40);

/// The ratio is over a tenth of the text, and should stay below 12.
void ReadTenTimesTheJson(benchmark::State& state, std::string (*make)(std::size_t)) {
    const std::string small = make(Megabyte);
    const std::string large = make(10 * Megabyte);
    Compare(state, [&] { Read(large); }, [&] { Read(small); });
}
BENCHMARK_CAPTURE(ReadTenTimesTheJson, Catalogue, Catalogue)->Iterations(7);
BENCHMARK_CAPTURE(ReadTenTimesTheJson, ManyKeys, ManyKeys)->Iterations(7);
BENCHMARK_CAPTURE(ReadTenTimesTheJson, DeepAndUnfinished, DeepAndUnfinished)->Iterations(7);
BENCHMARK_CAPTURE(ReadTenTimesTheJson, Escapes, Escapes)->Iterations(7);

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
    const TemporaryFolder dataFolder;
    for (auto _ : state) {
        const auto launch = Clock::now();
        Tarnwick::Application application(
            {.dataFolder = dataFolder.Path(), .graphics = {.mode = GraphicsMode::Offscreen}});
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

        if (!Core::IsInitialized()) state.SkipWithError("The services have not started");
        state.counters["milliseconds"] = framework.count() * 1000;
        state.counters["ratio"] = framework / (Clock::now() - launch);
    }
}
BENCHMARK(StartTheServices)->Iterations(1);

}  // namespace
}  // namespace Bench
