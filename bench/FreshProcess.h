#pragma once

#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"

namespace Bench {

/// Runs the work in a process of its own, in which the graphics driver has yet to be loaded and nothing is cached, and
/// returns the figures that it hands to `done`. The process goes at that call, as tidying up is not what is measured.
/// `work(dataFolder, done)` must call `done`. With `TARNWICK_BENCH_IN_PROCESS` set, the first work runs in the calling
/// process instead, for a heap profiler that does not follow a fork, and the benchmark ends with it.
template <class Figures, class Work>
Figures InFreshProcess(Work work) {
    const Engine::TemporaryFolder dataFolder;
    std::array<int, 2> channel{};
    const bool inProcess = std::getenv("TARNWICK_BENCH_IN_PROCESS") != nullptr;
    const pid_t child = pipe(channel.data()) == 0 ? (inProcess ? 0 : fork()) : -1;
    if (child == 0) {
        work(dataFolder.Path(),
             [&](const Figures& figures) { _exit(write(channel[1], &figures, sizeof figures) < 0); });
        _exit(1);
    }
    close(channel[1]);
    Figures figures{};
    const bool hasAnswered = child > 0 && read(channel[0], &figures, sizeof figures) == sizeof figures;
    close(channel[0]);
    waitpid(child, nullptr, 0);
    if (!hasAnswered) throw std::runtime_error("The child process failed.");
    return figures;
}

inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace Bench
