/*
 * Replaces the global new and delete with versions on malloc and free, and counts the calls of new
 * per thread, so a caller measures a stretch of work by subtracting two readings.
 */
#include "bench/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

std::size_t Bench::AllocationCount() {
    return allocations;
}

#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for a lack of memory, so at least one byte is
    // requested.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif
