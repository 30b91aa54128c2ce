#pragma once

#include <cstddef>

namespace Bench {

/// How often this thread has called `new`. Always 0 under a sanitizer, which has an allocator of its own.
std::size_t AllocationCount();

}  // namespace Bench
