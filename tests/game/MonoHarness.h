#pragma once
// The C# harness that writes and reads profiles with the runtime's own binary formatter (under
// mono), and the text it prints for a profile it read.
#include <fmt/format.h>

#include <filesystem>
#include <string>

#include "core/User.h"
#include "tests/game/RunProgram.h"

namespace test {

/// The same text the harness prints for a profile it read.
inline std::string fields(const User& u) {
  auto q = [](const User::Text& s) { return s ? "\"" + *s + "\"" : std::string("null"); };
  std::string out;
  out += "Name=" + q(u.Name) + "\n";
  out += "Language=" + q(u.Language) + "\n";
  out += fmt::format("Money={}\n", u.Money);
  if (!u.UnlockedGames) {
    out += "UnlockedGames=null\n";
  } else {
    std::vector<std::string> parts;
    for (const auto& g : *u.UnlockedGames) parts.push_back(q(g));
    out += "UnlockedGames=[" + fmt::format("{}", fmt::join(parts, ",")) + "]\n";
  }
  if (!u.Scores) {
    out += "Scores=null\n";
  } else {
    std::vector<std::string> parts;
    for (const auto& s : *u.Scores)
      parts.push_back(s ? fmt::format("({},{},{})", q(s->level), s->score, s->counter) : "null");
    out += "Scores=[" + fmt::format("{}", fmt::join(parts, ",")) + "]\n";
  }
  if (!u.puzzleLock) {
    out += "puzzleLock=null\n";
  } else {
    out += "puzzleLock=";
    for (bool f : *u.puzzleLock) out += f ? '1' : '0';
    out += "\n";
  }
  out += fmt::format("FirstTime={}\nMuted={}\n", u.FirstTime, u.Muted);
  return out;
}

struct MonoHarness {
  bool available() const { return std::string(QV_MONO).size() > 0 && std::string(QV_NRBF_HARNESS).size() > 0; }
  /// `types`: "always" (the formatter's default) or "when-needed".
  test::ProgramResult write(const std::filesystem::path& file, const std::string& which, const std::string& types = "always") const {
    return test::runProgram({QV_MONO, QV_NRBF_HARNESS, "write", file.string(), which, types});
  }
  test::ProgramResult read(const std::filesystem::path& file) const {
    return test::runProgram({QV_MONO, QV_NRBF_HARNESS, "read", file.string()});
  }
};

}  // namespace test
