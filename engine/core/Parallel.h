#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

/// Calls `job(i)` for every `i` below `count`, on the calling thread and on up to `mostHelpers` threads besides it.
/// Each takes the next `i` as it finishes one, so uneven jobs even out. Returns when all are done, rethrowing the first
/// exception that a job threw. The caller works too, so that it does not sit idle while a busy machine is slow to start
/// the threads.
void ForEachInParallel(std::size_t count, int mostHelpers, const std::function<void(std::size_t)>& job);

}  // namespace Engine
