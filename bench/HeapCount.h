#pragma once
// Counts heap allocations on the calling thread while asked to: every malloc, calloc and
// realloc of the benchmark program (C++'s operator new included, and the libraries' own), so a
// benchmark can show that a frame asks the heap for nothing.
#include <cstdint>

namespace bench {

/// Starts or stops counting on this thread.
void countHeap(bool on);
/// Allocations counted on this thread so far.
std::uint64_t heapAllocations();

}  // namespace bench
