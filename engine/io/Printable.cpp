/*
 * Text is taken one UTF-8 sequence at a time: sequenceAt() measures and decodes it, and
 * printable() copies or escapes it. A length of 0 escapes a single byte and resumes at the next,
 * so a bad byte never swallows valid text after it.
 */
#include "engine/io/Printable.h"

#include <cstdint>

namespace eng::io {
namespace {

void escapeByte(std::string& out, std::uint8_t b) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[b >> 4];
  out += kHex[b & 15];
}

// Length of the valid UTF-8 sequence starting at `i` (overlong forms, surrogates and code
// points past U+10FFFF are not valid), or 0.
std::size_t sequenceAt(std::string_view s, std::size_t i, std::uint32_t& cp) {
  const auto at = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
  const std::uint8_t b = at(i);
  std::size_t n = 0;
  if (b < 0x80) {
    cp = b;
    return 1;
  }
  // C0 and C1 could only start overlong forms, and F5 upwards only code points past U+10FFFF. C3
  // A9 decodes as (3 << 6) | 0x29 = 0xE9.
  if (b >= 0xC2 && b <= 0xDF) n = 2, cp = b & 0x1F;
  else if (b >= 0xE0 && b <= 0xEF) n = 3, cp = b & 0x0F;
  else if (b >= 0xF0 && b <= 0xF4) n = 4, cp = b & 0x07;
  else return 0;
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((at(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (at(i + k) & 0x3F);
  }
  // Indexed by length: E0 80 80 decodes to 0, below 0x800, and is refused as overlong.
  const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < smallest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::uint32_t cp = 0;
    const std::size_t n = sequenceAt(text, i, cp);
    if (n == 0) {
      escapeByte(out, static_cast<std::uint8_t>(text[i]));
      ++i;
      continue;
    }
    // Doubled, so a backslash in the input cannot pass for an escape written here.
    if (cp == '\\') out += "\\\\";
    else if (cp == '\n') out += "\\n";
    else if (cp == '\t') out += "\\t";
    else if (cp < 0x20 || cp == 0x7F) escapeByte(out, static_cast<std::uint8_t>(cp));
    else if (cp >= 0x80 && cp <= 0x9F) {  // C1 controls (the terminal's CSI among them), as their UTF-8 bytes
      // U+009B comes out as "\xC2\x9B".
      for (std::size_t k = 0; k < n; ++k) escapeByte(out, static_cast<std::uint8_t>(text[i + k]));
    } else out.append(text.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace eng::io
