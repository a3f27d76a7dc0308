#pragma once
// UTF-8 to code points and back; malformed bytes read as U+FFFD.
#include <string>
#include <string_view>

namespace eng::utf8 {

/// The code points of a UTF-8 string.
std::u32string decode(std::string_view s);
/// A UTF-8 string of code points.
std::string encode(std::u32string_view s);

}  // namespace eng::utf8
