#pragma once
// Text that came from outside (a file, the command line) made safe to put into a log line or an
// error message: it can neither break the line nor send the terminal control sequences.
#include <string>
#include <string_view>

namespace eng::io {

/// The text with every control character (C0, DEL and C1), every byte that is not part of valid
/// UTF-8 and every backslash written as an escape: "\n", "\t", "\\" or "\xNN". Printable
/// UTF-8 (Cyrillic, Hangul, ...) is kept as it is.
std::string printable(std::string_view text);

}  // namespace eng::io
