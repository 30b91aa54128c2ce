/*
 * Hands callbacks from any thread to the main one, and runs named workers whose result is logged
 * before their callback is called. Callbacks wait in one process-wide dispatcher until
 * `InvokeAwaitingCallbacks` takes the whole queue and runs it. Both kinds of worker start through
 * `StartWorker`: a plain one reports as soon as its method returns or throws, an asynchronous one
 * through a shared outcome. `SetMainThreadId` has to come first, since `ExecuteOnMainThread`
 * compares thread ids to choose between running and queueing.
 */
#include "framework/threads/ThreadUtility.h"

#include <pthread.h>

#include "engine/core/EngineLog.h"
#include "engine/core/MainThread.h"
#include "framework/log/Log.h"

namespace Nembril::ThreadUtility {
namespace {

// The mutex guards the queue and `lastId`; the two atomics are read and written without it.
struct Dispatcher {
    std::atomic<std::thread::id> mainThreadId;
    std::atomic<bool> wasDispatched = false;
    std::mutex mutex;
    std::vector<std::pair<CallbackId, Callback>> awaitingCallbacks;
    CallbackId lastId = 0;

    // Swapping the queue out under the lock lets the caller run the callbacks after the lock is
    // released, so a callback may queue another without a deadlock.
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

// Rethrows what the exception carries, since its type can be told by catching it. It looks one
// level down: an abort nested deeper is not found, and without a nested exception nothing is
// thrown and the answer is false.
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

// Turns whatever the method throws into the words of the result line. `ThreadAborted` is itself a
// `std::exception`, so its handler has to stand first, or an abort would be logged as an
// unexpected error.
std::string_view RunAndReport(const std::string& name, const Callback& method) {
    constexpr std::string_view unexpected = "Exception while executing thread:\n{0}";
    try {
        method();
        return "Success";
    } catch (const ThreadAborted&) {
        Log::Error("Thread aborted while executing " + name);
        return "Aborted";
    } catch (const std::exception& failure) {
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

void ReportResult(const std::string& name, std::string_view result, const Callback& callback) {
    Log::InfoFormat("[Thread / {0}] Result: {1}", name, result);
    // An exception from the callback would end the process, since nothing is above it on a worker's thread.
    if (callback) EngineLog::Guard(name, callback);
}

/// A detached thread under the given name, which the simulated clock waits for, and which logs its method's start.
template <class Body>
std::jthread StartWorker(std::string name, bool hasMethod, Body body) {
    std::jthread worker(
        [name = std::move(name), hasMethod, body = std::move(body), work = BackgroundWork()](std::stop_token stop) {
            // Linux takes at most 15 bytes and a terminating null, and refuses a longer name
            // outright: "ResourceUnpacker", with 16, is cut to "ResourceUnpacke".
            constexpr std::size_t longestThreadName = 15;
            pthread_setname_np(pthread_self(), name.substr(0, longestThreadName).c_str());
            // Without a method the body never runs, so the worker's callback is not called either.
            if (!hasMethod) {
                Log::Error("Target method passed to the thread is null");
                return;
            }
            Log::InfoFormat("[Thread / {0}] Started", name);
            body(name, stop);
        });
    // Once detached, the handle neither joins nor requests a stop when it is destroyed, but it
    // still shares the stop state, so `request_stop` reaches the token that the method was given.
    worker.detach();
    return worker;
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
    // The queue is not needed on the main thread, so this only warns and the callback still runs.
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
    // Ids start at 1 and `Reset` does not restart them, so an id kept from before a reset cannot
    // remove a newer callback.
    state.awaitingCallbacks.emplace_back(++state.lastId, std::move(callback));
    return state.lastId;
}

void RemoveAwaitingCallback(CallbackId id) {
    const std::scoped_lock lock(State().mutex);
    std::erase_if(State().awaitingCallbacks, [id](const auto& entry) { return entry.first == id; });
}

void InvokeAwaitingCallbacks() {
    State().wasDispatched = true;
    // What a callback queues meanwhile waits for the next call, and removing an id of this batch
    // no longer has an effect.
    for (const auto& [id, callback] : State().TakeAll()) EngineLog::Guard("A main-thread callback", callback);
}

void Reset() {
    // A default id belongs to no running thread, so callbacks are queued again until the next
    // `SetMainThreadId`.
    State().mainThreadId = std::thread::id();
    State().wasDispatched = false;
    State().TakeAll();
}

struct AsyncOutcome::State {
    State(std::string name, Callback callback) : name(std::move(name)), callback(std::move(callback)) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { Report("Async task cancelled."); }

    void Report(std::string_view result) {
        // The exchange lets only one of several racing reports through, so the result line and the
        // callback come once.
        if (!reported.exchange(true)) ReportResult(name, result, callback);
    }
    void Report(const std::exception_ptr& failure) {
        if (!reported.exchange(true)) {
            // Rethrowing inside `RunAndReport` gives this failure the same log lines and result
            // words as an exception that leaves a plain worker's method.
            ReportResult(name, RunAndReport(name, [&] { std::rethrow_exception(failure); }), callback);
        }
    }

    const std::string name;
    const Callback callback;
    std::atomic<bool> reported = false;
};

void AsyncOutcome::Succeed() const {
    state->Report("Success");
}

void AsyncOutcome::Fail(std::exception_ptr failure) const {
    state->Report(failure);
}

void AsyncOutcome::Cancel() const {
    state->Report("Async task cancelled.");
}

std::jthread RunMethodInThread(std::string name, std::function<void(std::stop_token)> targetMethod, Callback callback) {
    // Read before the move below, which leaves `targetMethod` in an unspecified state.
    const bool hasMethod = static_cast<bool>(targetMethod);
    auto run = [method = std::move(targetMethod), callback = std::move(callback)](const std::string& thread,
                                                                                  std::stop_token stop) {
        ReportResult(thread, RunAndReport(thread, [&] { method(stop); }), callback);
    };
    return StartWorker(std::move(name), hasMethod, std::move(run));
}

std::jthread RunMethodInThreadAsync(std::string name, std::function<void(std::stop_token, AsyncOutcome)> targetMethod,
                                    Callback callback) {
    const bool hasMethod = static_cast<bool>(targetMethod);
    auto start = [method = std::move(targetMethod), callback = std::move(callback)](const std::string& thread,
                                                                                    std::stop_token stop) {
        // The worker's copy goes when the method returns, so that only what carries the work on holds the outcome.
        const AsyncOutcome outcome(std::make_shared<AsyncOutcome::State>(thread, callback));
        try {
            method(stop, outcome);
        } catch (...) {
            // Caught here because an exception that left the thread's function would end the
            // process. It counts only if the method had not reported before it threw.
            outcome.Fail(std::current_exception());
        }
    };
    return StartWorker(std::move(name), hasMethod, std::move(start));
}

}  // namespace Nembril::ThreadUtility
