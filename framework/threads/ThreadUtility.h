#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

#include "framework/Nembril.h"

namespace Nembril {

/// Thrown by a worker's method to give up when its stop token asks it to.
class ThreadAborted : public std::runtime_error {
public:
    ThreadAborted() : std::runtime_error("The thread was aborted") {}
};

/// The service layer's bridge from other threads to the main one. Any thread may call it.
namespace ThreadUtility {

using Callback = std::function<void()>;
using CallbackId = std::uint64_t;

/// Records the calling thread as the main one. Until then no thread is, and every callback is queued.
void SetMainThreadId();
bool IsMainThread();

/// Runs the callback at once on the main thread; from any other, queues it for the host object's next frame.
void ExecuteOnMainThread(Callback callback);
/// Queues the callback whatever the calling thread.
CallbackId AddAwaitingCallback(Callback callback);
void RemoveAwaitingCallback(CallbackId id);
/// Runs what has been queued so far, in order. An exception that leaves a callback is logged, and the rest still run:
/// they have already been taken from the queue, and stopping would lose them for good.
void InvokeAwaitingCallbacks();
/// Forgets the main thread and what is queued for it, when the runtime quits.
void Reset();

/// How an asynchronous method of a worker ends. The method reports at once, or hands this on to whatever finishes its
/// work and returns; the result line and the worker's callback then follow on the thread that reports. Copies share
/// one outcome: the first report counts, and one that is dropped by all of them unreported is a cancellation.
class AsyncOutcome {
public:
    void Succeed() const;
    void Fail(std::exception_ptr failure) const;
    void Cancel() const;

private:
    friend std::jthread RunMethodInThreadAsync(std::string, std::function<void(std::stop_token, AsyncOutcome)>,
                                               std::function<void()>);
    struct State;
    explicit AsyncOutcome(std::shared_ptr<State> state) : state(std::move(state)) {}

    std::shared_ptr<State> state;
};

/// Runs the method on a new thread, logs its start and its result, and then calls the callback on that thread.
/// It returns at once, and the thread runs on its own whether the caller keeps what is returned or not; through that,
/// `request_stop` asks the method to give up. The simulated clock waits for the thread.
std::jthread RunMethodInThread(std::string name, std::function<void(std::stop_token)> targetMethod,
                               Callback callback = {});
/// The same for a method whose work goes on elsewhere: the thread ends when the method returns, so that it is held
/// no longer than its own part lasts, and the rest follows when and where the outcome is reported. The simulated
/// clock waits for the thread alone; whatever carries the work on marks its own.
std::jthread RunMethodInThreadAsync(std::string name, std::function<void(std::stop_token, AsyncOutcome)> targetMethod,
                                    Callback callback = {});

}  // namespace ThreadUtility

}  // namespace Nembril
