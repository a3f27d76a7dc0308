/*
 * Puts a header in front of each block with its size and the number of the measurement it was made
 * in, so a delete knows what to subtract. Constructing an AllocationPeak zeroes the thread's
 * totals and turns counting on; its destructor turns it off. The state is shared by the whole
 * thread, so measurements on one thread must follow one another, not nest.
 */
#include "tests/memory/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

struct Header {
  std::size_t size;
  std::size_t measurement;  // the measurement it was made in (0: none), so only its own are subtracted
};
static_assert(sizeof(Header) % alignof(std::max_align_t) == 0, "the header keeps the block aligned");

thread_local bool counting = false;
thread_local std::size_t current = 0;  // the measurement under way, numbered from 1
thread_local std::size_t held = 0;
thread_local std::size_t peakHeld = 0;

void* allocate(std::size_t size) {
  // malloc, because new would come straight back here. A request for 0 bytes still gets one, but
  // counts as 0.
  auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + (size ? size : 1)));
  if (!h) throw std::bad_alloc();
  h->size = size;
  h->measurement = counting ? current : 0;
  if (counting) {
    held += size;
    if (held > peakHeld) peakHeld = held;
  }
  return h + 1;
}

void release(void* p) noexcept {
  if (!p) return;
  Header* h = static_cast<Header*>(p) - 1;
  // With 100 and 50 made, 100 freed and 30 made, held ends at 80 and the peak stays 150.
  // Subtracting an older block could wrap the unsigned total below zero.
  if (counting && h->measurement == current) held -= h->size;
  std::free(h);
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }

namespace test {

AllocationPeak::AllocationPeak() {
  held = peakHeld = 0;
  ++current;
  counting = true;
}
AllocationPeak::~AllocationPeak() { counting = false; }
std::size_t AllocationPeak::peak() const { return peakHeld; }

}  // namespace test
