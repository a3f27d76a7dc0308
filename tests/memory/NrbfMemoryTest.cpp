// The save-file reader's memory bound, measured: crafted files just under the profile's 16 MiB
// cap, each shaped to make the reader allocate as much as it can, never take more heap than the
// budget plus the reader's stated overhead.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "core/ProfileFile.h"
#include "engine/io/nrbf/Reader.h"
#include "tests/engine/NrbfBytes.h"
#include "tests/memory/AllocationCounter.h"

using test::NrbfBytes;

namespace {

constexpr std::size_t kCap = 16u << 20;  // the largest file the profile reader opens

// Fills a stream up to just under the cap with `item`, then ends it.
template <class F> NrbfBytes upToTheCap(NrbfBytes s, std::size_t itemBytes, F item) {
  for (int i = 0; s.b.size() + itemBytes + 16 < kCap; ++i) item(s, i);
  return s;
}

}  // namespace

TEST(NrbfMemory, CraftedFilesNearTheCapStayUnderTheStatedBound) {
  struct Case {
    const char* what;
    NrbfBytes bytes;
  };
  const std::size_t members = kCap - 1024;  // one zero-length name per byte
  NrbfBytes countOnly = NrbfBytes{}.header().library(2).u8(3).i32(1).str("User").i32(static_cast<std::int32_t>(members));
  countOnly.b.resize(countOnly.b.size() + members, 0);
  countOnly.i32(2).end();

  NrbfBytes typedMembers = NrbfBytes{}.header().library(2).u8(5).i32(1).str("Wide").i32(150000);
  for (int i = 0; i < 150000; ++i) typedMembers.str(fmt::format("member{:054}", i));
  for (int i = 0; i < 150000; ++i) typedMembers.u8(0);
  for (int i = 0; i < 150000; ++i) typedMembers.u8(8);
  typedMembers.i32(2);
  for (int i = 0; i < 150000; ++i) typedMembers.i32(i);
  typedMembers.end();

  const Case cases[] = {
      {"a class declaring a member for every byte of the file", countOnly},
      {"a class with 150,000 typed members of long names", typedMembers},
      {"arrays holding a million references",
       upToTheCap(NrbfBytes{}.header().string(1, "s").u8(16).i32(2).i32(1 << 20), 5, [](NrbfBytes& s, int) { s.ref(1); })},
      {"strings of 60 bytes inline in an object array",
       upToTheCap(NrbfBytes{}.header().u8(16).i32(1).i32(1 << 20), 66,
                  [](NrbfBytes& s, int i) { s.string(i + 2, std::string(60, 'a')); })},
      {"a new class layout in every record",
       upToTheCap(NrbfBytes{}.header().library(2).u8(16).i32(1).i32(1 << 20), 80,
                  [](NrbfBytes& s, int i) { s.u8(3).i32(i + 2).str("C").i32(1).str(std::string(60, 'x')).i32(2).null(); })},
      {"library records with long names",
       upToTheCap(NrbfBytes{}.header(), 200, [](NrbfBytes& s, int i) { s.library(i + 2, std::string(190, 'L')); })},
  };
  const eng::nrbf::ReadLimits limits;
  const std::size_t bound = limits.maxMemory + eng::nrbf::kReadOverhead;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_LT(c.bytes.b.size(), kCap);
    std::size_t peak = 0;
    {
      test::AllocationPeak measure;
      eng::nrbf::ReadResult r = eng::nrbf::read(c.bytes.b, limits);
      peak = measure.peak();
    }
    EXPECT_LE(peak, bound) << "peak " << peak << " bytes for " << c.bytes.b.size() << " bytes of data";
  }

  // The game's own path (with what it knows of its classes) keeps the same bound.
  test::AllocationPeak measure;
  core::profile::Decoded d = core::profile::decode(countOnly.b);
  EXPECT_FALSE(d.user);
  EXPECT_LE(measure.peak(), bound);
}
