#pragma once

#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/core/Files.h"
#include "engine/runtime/Runtime.h"

namespace Bench {

template <class Work>
double SecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

/// Runs the two by turns, so that both meet the same machine, and reports the median of subject over baseline as
/// "ratio". Each returns the seconds that it counts.
template <class Subject, class Baseline>
void CompareTimes(benchmark::State& state, Subject&& subject, Baseline&& baseline) {
    std::vector<double> ratios;
    for (auto _ : state) {
        const double baselineSeconds = baseline();
        ratios.push_back(subject() / baselineSeconds);
    }
    state.counters["ratio"] = Median(ratios);
}

/// The same for two pieces of work that count whole.
template <class Subject, class Baseline>
void Compare(benchmark::State& state, Subject&& subject, Baseline&& baseline) {
    CompareTimes(state, [&] { return SecondsOf(subject); }, [&] { return SecondsOf(baseline); });
}

/// A runtime on the simulated clock, with a fresh data folder and no content files.
struct BareRuntime {
    Engine::TemporaryFolder dataFolder;
    Engine::Runtime runtime{
        {.app = {.dataFolder = dataFolder.Path(), .isBatchMode = true}, .simulatedClock = Engine::SimulatedClock()}};
};

}  // namespace Bench
