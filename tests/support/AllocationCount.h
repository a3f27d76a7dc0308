#pragma once
// Counts the allocations made through operator new while a scope is open (engine tests only:
// tests/engine/AllocationCount.cpp replaces the global operator new of that suite).
#include <cstddef>

namespace test {

/// Allocations counted since the process started, on this thread, while counting was on.
std::size_t allocationsCounted();
void countAllocations(bool on);

/// Counts the allocations of what runs during its lifetime.
class AllocationScope {
 public:
  AllocationScope() : start_(allocationsCounted()) { countAllocations(true); }
  ~AllocationScope() { countAllocations(false); }
  AllocationScope(const AllocationScope&) = delete;
  AllocationScope& operator=(const AllocationScope&) = delete;
  std::size_t count() const { return allocationsCounted() - start_; }

 private:
  std::size_t start_;
};

}  // namespace test
