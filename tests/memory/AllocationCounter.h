#pragma once
// Counts the heap bytes the current thread asks for while a measurement runs, by replacing the
// global operator new and delete of this test program (and only this one: the other test
// programs keep the sanitizers' own). Blocks carry their size in a small header.
#include <cstddef>

namespace test {

/// Measures the peak of heap bytes held by allocations made on this thread since start().
class AllocationPeak {
 public:
  AllocationPeak();
  ~AllocationPeak();
  AllocationPeak(const AllocationPeak&) = delete;
  AllocationPeak& operator=(const AllocationPeak&) = delete;
  /// The most bytes held at once so far (allocations made before the measurement not counted).
  std::size_t peak() const;
};

}  // namespace test
