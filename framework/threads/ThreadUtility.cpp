#include "framework/threads/ThreadUtility.h"

#include <pthread.h>

#include "engine/core/EngineLog.h"
#include "engine/core/MainThread.h"
#include "framework/log/Log.h"

namespace Nembril::ThreadUtility {
namespace {

struct Dispatcher {
    std::atomic<std::thread::id> mainThreadId;
    std::atomic<bool> wasDispatched = false;
    std::mutex mutex;
    std::vector<std::pair<CallbackId, Callback>> awaitingCallbacks;
    CallbackId lastId = 0;

    auto TakeAll() {
        const std::scoped_lock lock(mutex);
        return std::exchange(awaitingCallbacks, {});
    }
};

Dispatcher& State() {
    // Never destroyed, since a late thread may still hand something over.
    static auto* const dispatcher = new Dispatcher;
    return *dispatcher;
}

bool IsCausedByAbort(const std::exception& failure) {
    try {
        std::rethrow_if_nested(failure);
    } catch (const ThreadAborted&) {
        return true;
    } catch (...) {
        return false;
    }
    return false;
}

std::string_view RunAndReport(const std::string& name, const Callback& method) {
    constexpr std::string_view unexpected = "Exception while executing thread:\n{0}";
    try {
        method();
        return "Success";
    } catch (const ThreadAborted&) {
        Log::Error("Thread aborted while executing " + name);
        return "Aborted";
    } catch (const std::exception& failure) {
        const auto* futureError = dynamic_cast<const std::future_error*>(&failure);
        if (futureError && futureError->code() == std::future_errc::broken_promise) return "Async task cancelled.";
        if (IsCausedByAbort(failure)) {
            Log::Error("Thread aborted with nested exception while executing " + name);
            return "Aborted with nested exception";
        }
        Log::ErrorFormat(unexpected, failure);
    } catch (...) {
        Log::ErrorFormat(unexpected, "Unknown exception");
    }
    return "Unexpected error";
}

}  // namespace

void SetMainThreadId() {
    State().mainThreadId = std::this_thread::get_id();
}

bool IsMainThread() {
    return State().mainThreadId.load() == std::this_thread::get_id();
}

void ExecuteOnMainThread(Callback callback) {
    if (!callback) return;
    if (!IsMainThread()) {
        AddAwaitingCallback(std::move(callback));
        return;
    }
    if (!State().wasDispatched) {
        Log::Warning(
            "The main-thread dispatcher method was never called. Either invoke ThreadUtility.InvokeAwaitingCallbacks "
            "or install the host object service.");
    }
    callback();
}

CallbackId AddAwaitingCallback(Callback callback) {
    Dispatcher& state = State();
    const std::scoped_lock lock(state.mutex);
    state.awaitingCallbacks.emplace_back(++state.lastId, std::move(callback));
    return state.lastId;
}

void RemoveAwaitingCallback(CallbackId id) {
    const std::scoped_lock lock(State().mutex);
    std::erase_if(State().awaitingCallbacks, [id](const auto& entry) { return entry.first == id; });
}

void InvokeAwaitingCallbacks() {
    State().wasDispatched = true;
    for (const auto& [id, callback] : State().TakeAll()) EngineLog::Guard("A main-thread callback", callback);
}

void Reset() {
    State().mainThreadId = std::thread::id();
    State().wasDispatched = false;
    State().TakeAll();
}

std::jthread RunMethodInThread(std::string name, std::function<void(std::stop_token)> targetMethod, Callback callback) {
    std::jthread worker([name = std::move(name), method = std::move(targetMethod), callback = std::move(callback),
                         work = BackgroundWork()](std::stop_token stop) {
        constexpr std::size_t longestThreadName = 15;
        pthread_setname_np(pthread_self(), name.substr(0, longestThreadName).c_str());
        if (!method) {
            Log::Error("Target method passed to the thread is null");
            return;
        }
        Log::InfoFormat("[Thread / {0}] Started", name);
        const std::string_view result = RunAndReport(name, [&] { method(stop); });
        Log::InfoFormat("[Thread / {0}] Result: {1}", name, result);
        // An exception from the callback would end the process, since nothing is above it on this thread.
        if (callback) EngineLog::Guard(name, callback);
    });
    worker.detach();
    return worker;
}

std::jthread RunMethodInThreadAsync(std::string name, std::function<std::future<void>(std::stop_token)> targetMethod,
                                    Callback callback) {
    std::function<void(std::stop_token)> startAndWait;
    if (targetMethod) startAndWait = [method = std::move(targetMethod)](std::stop_token stop) { method(stop).get(); };
    return RunMethodInThread(std::move(name), std::move(startAndWait), std::move(callback));
}

}  // namespace Nembril::ThreadUtility
