#include "bench/HeapCount.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <cstddef>
#include <cstring>

// glibc's own allocator, under the names it keeps for programs that wrap it.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void __libc_free(void* p);
}

namespace {
thread_local bool g_counting = false;
thread_local bool g_inside = false;  // while a count looks at its callers
thread_local std::uint64_t g_count = 0, g_driver = 0;

/// True when one of the nearest callers lies in the GL driver (Mesa's DRI drivers, gallium,
/// the LLVM it compiles shaders with, the GL and EGL dispatch).
bool fromDriver() {
  void* callers[6];
  const int n = backtrace(callers, 6);
  for (int i = 2; i < n; ++i) {
    Dl_info info;
    if (!dladdr(callers[i], &info) || !info.dli_fname) continue;
    const char* f = info.dli_fname;
    if (std::strstr(f, "_dri.so") || std::strstr(f, "libgallium") || std::strstr(f, "libLLVM") || std::strstr(f, "libGL") ||
        std::strstr(f, "libEGL") || std::strstr(f, "libglapi"))
      return true;
  }
  return false;
}

void counted() {
  if (!g_counting || g_inside) return;
  g_inside = true;  // backtrace may allocate the first time
  ++g_count;
  if (fromDriver()) ++g_driver;
  g_inside = false;
}
}  // namespace

namespace bench {
void countHeap(bool on) { g_counting = on; }
std::uint64_t heapAllocations() { return g_count; }
std::uint64_t driverHeapAllocations() { return g_driver; }
}  // namespace bench

extern "C" {
void* malloc(std::size_t size) {
  counted();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  counted();
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
  counted();
  return __libc_realloc(p, size);
}
void free(void* p) { __libc_free(p); }
}
