/*
 * Fetches a large file from an HTTP server in the same process, and reports how far memory grew
 * and how long the main thread was held up. The benchmark's thread starts the download, then
 * alternates short sleeps with timed frames until the request is done. As server and client share
 * the process, the memory figure covers both.
 */
#include <filesystem>
#include <fstream>

#include "assets/requests/AssetFileDownloadRequest.h"
#include "bench/Comparison.h"
#include "desktop/promo/LoopbackServer.h"
#include "framework/app/Application.h"
#include "framework/threads/ThreadUtility.h"

namespace {

using namespace Nembril;

constexpr std::size_t FileBytes = 100'000'000;
constexpr std::chrono::duration<double> Stall{1.0};

/// Of this process, since the last call.
double TakePeakMegabytes() {
    // VmHWM is the peak resident size in kB, so 150000 gives 150. If the label isn't found, the
    // result is 0.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    // Writing 5 here makes Linux reset the peak to the present resident size, which is what starts
    // the next measurement.
    std::ofstream("/proc/self/clear_refs") << "5";
    return kilobytes / 1000;
}

/// The server stalls first and then sends as fast as it can. "peakGrowthMB" is to stay below 10, and a main thread that
/// waited for the network would bring "longestFrameOverStall" up to 1.
void DownloadOf100MB(benchmark::State& state) {
    Bench::BareRuntime bare;
    Application::CacheRuntimeValues();
    httplib::Server server;
    server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(Stall);
        // The body is sent as 2000 pieces of 50,000 bytes, all from one static string. Building it
        // whole would add 100 MB to the very peak that is measured.
        response.set_content_provider(FileBytes, "video/mp4",
                                      [](std::size_t, std::size_t left, httplib::DataSink& sink) {
                                          static const std::string piece(50'000, 'v');
                                          return sink.write(piece.data(), std::min(left, piece.size()));
                                      });
    });
    const Desktop::LoopbackServer listening(server);

    for (auto _ : state) {
        // The first call discards the peak of the setup and resets it; the second then reads
        // roughly the memory in use now, as the base for the growth.
        TakePeakMegabytes();
        const double before = TakePeakMegabytes();
        const auto download = std::make_shared<Assets::AssetFileDownloadRequest>(
            "http://" + listening.Address() + "/big", "Temp/big", 1, 60'000);
        // Starting counts as the first sample, so a StartDownload that blocked would show up. The
        // sleep in the loop stays outside the timed part. A longest step of 0.02 s over the stall
        // of 1 s gives 0.02.
        double longest = Bench::SecondsOf([&] { download->StartDownload(); });
        while (!download->IsDone()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            longest = std::max(longest, Bench::SecondsOf([&] {
                                   bare.runtime.RunFrame();
                                   ThreadUtility::InvokeAwaitingCallbacks();
                               }));
        }
        if (!download->IsSuccessful()) {
            state.SkipWithError(download->Error().c_str());
        } else if (std::filesystem::file_size(download->DestinationPath()) != FileBytes) {
            state.SkipWithError("The file has not arrived whole.");
        }
        state.counters["peakGrowthMB"] = TakePeakMegabytes() - before;
        state.counters["longestFrameOverStall"] = longest / Stall.count();
    }
}
BENCHMARK(DownloadOf100MB)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
