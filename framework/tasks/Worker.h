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
    ~Worker() { routine.Stop(); }

    /// Those that wait, first to run first.
    const std::list<TaskPtr>& Tasks() const { return tasks.List(); }
    const TaskPtr& CurrentTask() const { return currentTask; }
    int LockDepth() const { return semaphore.Value(); }
    bool IsLocked() const { return semaphore.IsLocked(); }

    void Lock() { semaphore.Raise(); }
    void Unlock() {
        semaphore.Release();
        TryRunTasks();
    }

    /// False for a task that is queued already, or that would only repeat the running one.
    bool RegisterTask(TaskPtr newTask) {
        if (currentTask && tasks.Count() == 0 && currentTask->IsTheSameAs(*newTask)) return false;
        if (tasks.Contains(newTask)) {
            Log::Error("Task already registered!");
            return false;
        }
        tasks.Enqueue(std::move(newTask));
        TryRunTasks();
        return true;
    }
    template <class Predicate>
    void RemoveTask(Predicate matches) {
        tasks.RemoveAllMatching(matches);
    }
    void ClearTasks() { tasks.Clear(); }

private:
    void TryRunTasks() {
        // The handle is not there yet while the routine's first step runs, and a task may register another from it.
        if (IsLocked() || isStarting || routine.IsRunning() || !Core::HostService()) return;
        isStarting = true;
        routine = Core::HostService()->StartRoutine(Process());
        isStarting = false;
    }

    Routine Process() {
        while (tasks.Count() > 0) {
            while (IsLocked()) co_await NextFrame();
            ResolveCurrentTask();
            if (!currentTask) break;
            if (StartCurrentTask()) {
                while (!currentTask->IsFinished()) co_await NextFrame();
            }
            currentTask = nullptr;
        }
    }

    void ResolveCurrentTask() {
        CheckForCancelOuts();
        CheckForPatterns();
        currentTask = tasks.Count() > 0 ? tasks.Dequeue() : nullptr;
    }

    /// False when there is nothing to wait for.
    bool StartCurrentTask() {
        try {
            if (currentTask->IsValidTask()) {
                currentTask->Execute();
                return true;
            }
            currentTask->Abort();
        } catch (...) {
            EngineLog::CurrentException("A worker's task");
            currentTask->Fail();
        }
        return false;
    }

    void CheckForCancelOuts() {
        RemovePairs(1, [](const T& earlier, const T& later) { return later.WouldCancel(earlier); });
    }

    /// Of A, B, A only the last is worth running.
    void CheckForPatterns() {
        RemovePairs(2, [](const T& earlier, const T& later) { return later.IsTheSameAs(earlier); });
    }

    /// Removes a task and its successor wherever it is related to the task `distance` places after it.
    template <class Related>
    void RemovePairs(std::size_t distance, Related related) {
        std::list<TaskPtr>& queued = tasks.List();
        auto task = queued.begin();
        for (std::size_t position = 0; position + distance < queued.size();) {
            if (related(**task, **std::next(task, distance))) {
                queued.erase(task, std::next(task, 2));
                task = queued.begin();
                position = 0;
            } else {
                ++task;
                ++position;
            }
        }
    }

    Semaphore semaphore;
    ManagedQueue<TaskPtr> tasks;
    TaskPtr currentTask;
    RoutineHandle routine;
    bool isStarting = false;
};

}  // namespace Nembril::Tasks
