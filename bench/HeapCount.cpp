#include "bench/HeapCount.h"

#include <cstddef>

// glibc's own allocator, under the names it keeps for programs that wrap it.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void __libc_free(void* p);
}

namespace {
thread_local bool g_counting = false;
thread_local std::uint64_t g_count = 0;
}  // namespace

namespace bench {
void countHeap(bool on) { g_counting = on; }
std::uint64_t heapAllocations() { return g_count; }
}  // namespace bench

extern "C" {
void* malloc(std::size_t size) {
  if (g_counting) ++g_count;
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  if (g_counting) ++g_count;
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
  if (g_counting) ++g_count;
  return __libc_realloc(p, size);
}
void free(void* p) { __libc_free(p); }
}
