/*
 * Each call appends to one growing byte vector and returns the same object, so a test chains
 * records in stream order; nothing checks that they form a valid stream.
 */
#pragma once
// Builds MS-NRBF streams byte by byte for reader tests.
#include <cstdint>
#include <string>
#include <vector>

namespace test {

struct NrbfBytes {
  std::vector<std::uint8_t> b;

  NrbfBytes& u8(std::uint8_t v) {
    b.push_back(v);
    return *this;
  }
  NrbfBytes& i32(std::int32_t v) {
    // The unsigned cast makes the shift fill with zeros. The low byte goes first, so -7 becomes f9
    // ff ff ff.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return *this;
  }
  NrbfBytes& str(const std::string& s) {
    std::size_t n = s.size();
    // A do loop, so that an empty string still gets its one length byte; a length of 60000 becomes
    // e0 d4 03.
    do {
      std::uint8_t x = n & 0x7f;
      n >>= 7;
      u8(n ? x | 0x80 : x);
    } while (n);
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  // Takes 17 bytes, so the first record after it starts at offset 17.
  NrbfBytes& header(std::int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
  NrbfBytes& library(std::int32_t id, const std::string& name = "Lib, Version=0.0.0.0") { return u8(12).i32(id).str(name); }
  NrbfBytes& string(std::int32_t id, const std::string& s) { return u8(6).i32(id).str(s); }
  NrbfBytes& ref(std::int32_t id) { return u8(9).i32(id); }
  NrbfBytes& null() { return u8(10); }
  NrbfBytes& end() { return u8(11); }
  /// A ClassWithMembersAndTypes "Box" in library `lib` with one string member "v" (value follows).
  NrbfBytes& box(std::int32_t id, std::int32_t lib) { return u8(5).i32(id).str("Box").i32(1).str("v").u8(1).i32(lib); }
};

}  // namespace test
