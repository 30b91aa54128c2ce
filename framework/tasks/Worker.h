#pragma once

#include "engine/core/EngineLog.h"
#include "framework/Core.h"
#include "framework/host/IHostObjectService.h"
#include "framework/tasks/Task.h"
#include "framework/threads/ManagedQueue.h"
#include "framework/threads/Semaphore.h"

namespace Nembril::Tasks {

/// Runs tasks one at a time on the host object, skipping those that would be undone or repeated. While it is locked,
/// or there is no host, tasks wait in its queue. Main thread only.
template <std::derived_from<Task> T>
class Worker {
public:
    using TaskPtr = std::shared_ptr<T>;

    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() { _routine.Stop(); }

    /// Those that wait, first to run first.
    const std::list<TaskPtr>& Tasks() const { return _tasks.List(); }
    const TaskPtr& CurrentTask() const { return _currentTask; }
    int LockDepth() const { return _semaphore.Value(); }
    bool IsLocked() const { return _semaphore.IsLocked(); }

    void Lock() { _semaphore.Raise(); }
    void Unlock() {
        _semaphore.Release();
        TryRunTasks();
    }

    /// False for a task that is queued already, or that would only repeat the running one.
    bool RegisterTask(TaskPtr newTask) {
        if (_currentTask && _tasks.Count() == 0 && _currentTask->IsTheSameAs(*newTask)) return false;
        if (_tasks.Contains(newTask)) {
            Log::Error("Task already registered!");
            return false;
        }
        _tasks.Enqueue(std::move(newTask));
        TryRunTasks();
        return true;
    }
    template <class Predicate>
    void RemoveTask(Predicate matches) {
        _tasks.RemoveAllMatching(matches);
    }
    void ClearTasks() { _tasks.Clear(); }

private:
    void TryRunTasks() {
        // The handle is not there yet while the routine's first step runs, and a task may register another from it.
        if (IsLocked() || _isStarting || _routine.IsRunning() || !Core::HostService()) return;
        _isStarting = true;
        _routine = Core::HostService()->StartRoutine(Process());
        _isStarting = false;
    }

    Routine Process() {
        while (_tasks.Count() > 0) {
            while (IsLocked()) co_await NextFrame();
            RemovePairs(1, [](const T& earlier, const T& later) { return later.WouldCancel(earlier); });
            RemovePairs(2, [](const T& earlier, const T& later) { return later.IsTheSameAs(earlier); });
            if (_tasks.Count() == 0) break;

            _currentTask = _tasks.Dequeue();
            StartCurrentTask();
            while (!_currentTask->IsFinished()) co_await NextFrame();
            _currentTask = nullptr;
        }
    }

    void StartCurrentTask() {
        try {
            _currentTask->IsValidTask() ? _currentTask->Execute() : _currentTask->Abort();
        } catch (...) {
            EngineLog::CurrentException("A worker's task");
            _currentTask->Fail();
        }
    }

    /// Removes a task and its successor wherever it is related to the task `distance` places after it.
    template <class Related>
    void RemovePairs(std::size_t distance, Related related) {
        std::list<TaskPtr>& tasks = _tasks.List();
        auto task = tasks.begin();
        for (std::size_t position = 0; position + distance < tasks.size();) {
            if (related(**task, **std::next(task, distance))) {
                tasks.erase(task, std::next(task, 2));
                task = tasks.begin();
                position = 0;
            } else {
                ++task;
                ++position;
            }
        }
    }

    Semaphore _semaphore;
    ManagedQueue<TaskPtr> _tasks;
    TaskPtr _currentTask;
    RoutineHandle _routine;
    bool _isStarting = false;
};

}  // namespace Nembril::Tasks
