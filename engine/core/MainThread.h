#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace Engine {

/// The way back from other threads to the one that runs the frames.
namespace MainThread {

bool IsCurrent();
/// Queues the callback for the next frame, just ahead of its routines. Any thread may call this.
void Post(std::function<void()> callback);

/// For the runtime: makes the calling thread the main one and forgets what is queued.
void Claim();
/// For the runtime: runs what has been queued so far.
void RunPosted();

}  // namespace MainThread

/// Marks work that is on its way on another thread, for as long as any copy of it lives. Whoever drives a simulated
/// clock waits for such work between frames, so that its speed has no bearing on the run. Keep the mark until the
/// result has been queued for the main thread, and no longer.
class BackgroundWork {
public:
    BackgroundWork();

    /// False when work is still going on after the time-out.
    static bool WaitUntilIdle(std::chrono::milliseconds timeout);

private:
    std::shared_ptr<void> _mark;
};

}  // namespace Engine
