/*
 * Each line goes into one shared buffer and, from the echo level up, to stderr too. Searches read
 * the buffer alone, while the totals per level are counted apart, so dropping old lines does not
 * lower them.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace eng::log {
namespace {
std::vector<Line>& buffer() {
  static std::vector<Line> lines;
  return lines;
}
std::int64_t& writtenCount(Level level) {
  static std::int64_t counts[3] = {};
  return counts[static_cast<int>(level)];
}
Level echoLevel = Level::Info;
constexpr std::size_t kMaxBuffered = 20000;
const char* prefix(Level level) {
  switch (level) {
    case Level::Info: return "";
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
  }
  return "";
}
}  // namespace

void write(Level level, std::string_view text) {
  auto& lines = buffer();
  // At 20000 lines the oldest 10000 go in one erase, so the shift of the rest is paid once per
  // 10000 writes, not on each.
  if (lines.size() >= kMaxBuffered) lines.erase(lines.begin(), lines.begin() + kMaxBuffered / 2);
  lines.push_back({level, std::string(text)});
  ++writtenCount(level);
  // A string_view need not end in a null, hence the explicit length.
  if (level >= echoLevel) std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
}

const std::vector<Line>& lines() { return buffer(); }
void clear() {
  buffer().clear();
  for (Level l : {Level::Info, Level::Warning, Level::Error}) writtenCount(l) = 0;
}

std::int64_t written(Level level) { return writtenCount(level); }
void setEchoLevel(Level level) { echoLevel = level; }

bool contains(std::string_view text) { return count(text) > 0; }

int count(std::string_view text) {
  int n = 0;
  for (const auto& l : buffer())
    if (l.text.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace eng::log
