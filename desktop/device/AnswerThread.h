#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <thread>

#include "engine/core/MainThread.h"

namespace Desktop {

/// The thread on which the phone calls its listeners, in the order of posting. Answers are held back until the frame
/// has ended and then count as background work, so on the simulated clock each arrives in the same frame in every run.
class AnswerThread {
public:
    AnswerThread();

    /// Main thread only.
    void Post(std::function<void()> answer);
    /// Sends what has been posted on its way.
    void Release();
    /// Ends the thread and drops the answers that have not been given.
    void Stop();

private:
    struct Batch {
        Engine::BackgroundWork mark;
        std::vector<std::function<void()>> answers;
    };

    void Work(const std::stop_token& stop);

    std::vector<std::function<void()>> _held;
    std::mutex _mutex;
    std::condition_variable_any _released;
    std::deque<Batch> _batches;
    std::jthread _thread;
};

}  // namespace Desktop
