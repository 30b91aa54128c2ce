/*
 * Callbacks from other threads collect in a list behind a mutex, and RunPosted swaps that list out
 * and runs it with the lock released. The same mutex guards a count of live background marks,
 * which WaitUntilIdle watches through a condition variable. No thread counts as current until
 * Claim has recorded it.
 */
#include "engine/core/MainThread.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/EngineLog.h"

namespace Engine {
namespace {

struct Shared {
    static Shared& Get() {
        // Never deleted, so marks and threads that outlast static destruction can still reach it.
        static auto* const shared = new Shared;
        return *shared;
    }

    std::vector<std::function<void()>> TakePosted() {
        const std::scoped_lock lock(mutex);
        // A callback that posts again finds the mutex free, and its new callback waits for the
        // next RunPosted.
        return std::exchange(posted, {});
    }

    std::atomic<std::thread::id> mainThread;
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
    int backgroundWork = 0;
    std::condition_variable workEnded;
};

}  // namespace

bool MainThread::IsCurrent() {
    return Shared::Get().mainThread.load() == std::this_thread::get_id();
}

void MainThread::Post(std::function<void()> callback) {
    Shared& shared = Shared::Get();
    const std::scoped_lock lock(shared.mutex);
    shared.posted.push_back(std::move(callback));
}

void MainThread::Claim() {
    Shared::Get().mainThread = std::this_thread::get_id();
    Shared::Get().TakePosted();
}

void MainThread::RunPosted() {
    for (const auto& callback : Shared::Get().TakePosted()) EngineLog::Guard("Posted callback", callback);
}

BackgroundWork::BackgroundWork()
    : _mark(&Shared::Get(), [](Shared* shared) {
          const std::scoped_lock lock(shared->mutex);
          --shared->backgroundWork;
          shared->workEnded.notify_all();
      }) {
    Shared& shared = Shared::Get();
    const std::scoped_lock lock(shared.mutex);
    ++shared.backgroundWork;
}

bool BackgroundWork::WaitUntilIdle(std::chrono::milliseconds timeout) {
    Shared& shared = Shared::Get();
    std::unique_lock lock(shared.mutex);
    return shared.workEnded.wait_for(lock, timeout, [&] { return shared.backgroundWork == 0; });
}

}  // namespace Engine
