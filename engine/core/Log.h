#pragma once
// Plain log lines to stderr, kept in a buffer as well so tests can read exact messages.
#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng::log {

enum class Level { Info, Warning, Error };

struct Line {
  Level level;
  std::string text;
};

/// Writes one line at the given level.
void write(Level level, std::string_view text);
/// Every line written since the last clear().
const std::vector<Line>& lines();
/// Forgets the buffered lines.
void clear();
/// Lines below this level are buffered but not printed (tests keep stderr quiet).
void setEchoLevel(Level level);
/// True when a buffered line contains the given text.
bool contains(std::string_view text);
/// How many buffered lines contain the given text.
int count(std::string_view text);
/// Lines of that level written since the last clear(), those the buffer has dropped included.
std::int64_t written(Level level);

template <class... A> void info(fmt::format_string<A...> f, A&&... a) { write(Level::Info, fmt::format(f, std::forward<A>(a)...)); }
template <class... A> void warn(fmt::format_string<A...> f, A&&... a) { write(Level::Warning, fmt::format(f, std::forward<A>(a)...)); }
template <class... A> void error(fmt::format_string<A...> f, A&&... a) { write(Level::Error, fmt::format(f, std::forward<A>(a)...)); }

}  // namespace eng::log
