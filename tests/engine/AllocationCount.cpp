// The engine suite's operator new counts, on request, how often it is called, so a test can
// show that a path allocates nothing. Memory still comes from malloc, which the sanitizers watch.
#include "tests/support/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {
thread_local bool g_counting = false;
thread_local std::size_t g_count = 0;

void* allocate(std::size_t size) {
  if (g_counting) ++g_count;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* allocateOrNull(std::size_t size) noexcept {
  if (g_counting) ++g_count;
  return std::malloc(size ? size : 1);
}
}  // namespace

namespace test {
std::size_t allocationsCounted() { return g_count; }
void countAllocations(bool on) { g_counting = on; }
}  // namespace test

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
