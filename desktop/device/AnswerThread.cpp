/*
 * Moves answers from the main thread to the worker in batches: Post collects without a lock,
 * Release queues what was collected as one batch, and Work runs it.
 */
#include "desktop/device/AnswerThread.h"

#include <utility>

#include "engine/core/EngineLog.h"

namespace Desktop {

AnswerThread::AnswerThread() : _thread([this](const std::stop_token& stop) { Work(stop); }) {}

void AnswerThread::Post(std::function<void()> answer) {
    if (_thread.joinable()) _held.push_back(std::move(answer));
}

void AnswerThread::Release() {
    if (_held.empty()) return;
    const std::scoped_lock lock(_mutex);
    _batches.push_back({{}, std::exchange(_held, {})});
    _released.notify_one();
}

void AnswerThread::Stop() {
    // Assigning an empty thread requests the stop and joins, so the worker no longer touches the
    // queue cleared below.
    _thread = {};
    _held.clear();
    _batches.clear();
}

void AnswerThread::Work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(_mutex);
        _released.wait(lock, stop, [this] { return !_batches.empty(); });
        if (stop.stop_requested()) return;
        const Batch batch = std::move(_batches.front());
        _batches.pop_front();
        // Unlocked before the calls, so that Release need not wait for a listener.
        lock.unlock();
        for (const auto& answer : batch.answers) Engine::EngineLog::Guard("A listener of the phone", answer);
    }
}

}  // namespace Desktop
