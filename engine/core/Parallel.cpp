/*
 * Hands out indices through one atomic counter that the caller and its helper threads all draw
 * from, then waits for the helpers before passing on a failure.
 */
#include "engine/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

namespace Engine {

void ForEachInParallel(std::size_t count, int mostHelpers, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    const auto takeJobs = [&] {
        try {
            for (std::size_t i = next++; i < count; i = next++) job(i);
        } catch (...) {
            // What is left is not started.
            next = count;
            // A helper's exception travels through its future, the caller's own to the catch
            // below.
            throw;
        }
    };
    std::vector<std::future<void>> helpers;
    // The caller takes a share itself, so 5 jobs need at most 4 helpers and a single job needs
    // none.
    const std::size_t helperCount = std::min(count > 0 ? count - 1 : 0, std::size_t(std::max(mostHelpers, 0)));
    helpers.reserve(helperCount);
    for (std::size_t i = 0; i < helperCount; ++i) helpers.push_back(std::async(std::launch::async, takeJobs));
    std::exception_ptr failure;
    try {
        takeJobs();
    } catch (...) {
        // Kept until the helpers have finished; it takes precedence over theirs.
        failure = std::current_exception();
    }
    for (std::future<void>& helper : helpers) {
        try {
            helper.get();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Engine
