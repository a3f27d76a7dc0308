#pragma once
// Counts heap allocations on the calling thread while asked to: every malloc, calloc and
// realloc of the benchmark program (C++'s operator new included, and the libraries' own), so a
// benchmark can show that a frame asks the heap for nothing. Those the GL driver makes for
// itself (Mesa's, found by the library that asked) are counted apart as well: they are the
// driver's business, and a hardware driver makes others.
#include <cstdint>

namespace bench {

/// Starts or stops counting on this thread.
void countHeap(bool on);
/// Allocations counted on this thread so far, all of them.
std::uint64_t heapAllocations();
/// The part of them the GL driver asked for.
std::uint64_t driverHeapAllocations();

}  // namespace bench
