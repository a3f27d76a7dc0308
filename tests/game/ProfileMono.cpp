// The save file against the runtime's own binary formatter, run under mono: profiles it writes
// (with member types always, or only where needed) read back field for field, and profiles we
// write it reads back field for field.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>

#include "core/ProfileFile.h"
#include "tests/game/RunProgram.h"
#include "tests/game/TempFolder.h"

namespace {

// The same text the harness prints for a profile it read.
std::string fields(const User& u) {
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

struct Harness {
  bool available() const { return std::string(QV_MONO).size() > 0 && std::string(QV_NRBF_HARNESS).size() > 0; }
  /// `types`: "always" (the formatter's default) or "when-needed".
  test::ProgramResult write(const std::filesystem::path& file, const std::string& which, const std::string& types = "always") const {
    return test::runProgram({QV_MONO, QV_NRBF_HARNESS, "write", file.string(), which, types});
  }
  test::ProgramResult read(const std::filesystem::path& file) const {
    return test::runProgram({QV_MONO, QV_NRBF_HARNESS, "read", file.string()});
  }
};

const char* kCases[] = {"first-run", "played", "nulls", "odd"};

}  // namespace

TEST(ProfileMono, BothDirectionsFieldForField) {
  Harness mono;
  ASSERT_TRUE(mono.available()) << "mono and mcs were not found when the build was configured; run scripts/setup.sh";
  test::TempFolder dir;
  for (const char* which : kCases) {
    SCOPED_TRACE(which);
    auto theirs = dir.path() / (std::string(which) + ".mono.binary");
    ASSERT_EQ(mono.write(theirs, which).exitCode, 0);
    test::ProgramResult expected = mono.read(theirs);
    ASSERT_EQ(expected.exitCode, 0);

    core::profile::Decoded ours = core::profile::readFile(theirs);
    ASSERT_TRUE(ours.user) << ours.error;
    EXPECT_EQ(fields(*ours.user), expected.out);

    auto rewritten = dir.path() / (std::string(which) + ".ours.binary");
    std::string error;
    ASSERT_TRUE(core::profile::writeFile(rewritten, *ours.user, error)) << error;
    test::ProgramResult back = mono.read(rewritten);
    EXPECT_EQ(back.exitCode, 0);
    EXPECT_EQ(back.out, expected.out);
  }
}

TEST(ProfileMono, TypesWrittenOnlyWhenNeededReadFieldForField) {
  // The formatter set to write types only where needed leaves the member types out of its class
  // records and writes primitive members raw: the reader takes their types from our classes.
  Harness mono;
  ASSERT_TRUE(mono.available()) << "mono and mcs were not found when the build was configured; run scripts/setup.sh";
  test::TempFolder dir;
  for (const char* which : kCases) {
    SCOPED_TRACE(which);
    auto sparse = dir.path() / (std::string(which) + ".when-needed.binary");
    auto full = dir.path() / (std::string(which) + ".always.binary");
    ASSERT_EQ(mono.write(sparse, which, "when-needed").exitCode, 0);
    ASSERT_EQ(mono.write(full, which).exitCode, 0);
    test::ProgramResult expected = mono.read(sparse);
    ASSERT_EQ(expected.exitCode, 0);

    core::profile::Decoded ours = core::profile::readFile(sparse);
    ASSERT_TRUE(ours.user) << ours.error;
    EXPECT_EQ(fields(*ours.user), expected.out);

    // What we write from it is what we write from the same profile stored with every type, and
    // the runtime reads it back field for field.
    core::profile::Decoded fromFull = core::profile::readFile(full);
    ASSERT_TRUE(fromFull.user) << fromFull.error;
    EXPECT_EQ(core::profile::encode(*ours.user), core::profile::encode(*fromFull.user));
    auto rewritten = dir.path() / (std::string(which) + ".ours.binary");
    std::string error;
    ASSERT_TRUE(core::profile::writeFile(rewritten, *ours.user, error)) << error;
    test::ProgramResult back = mono.read(rewritten);
    EXPECT_EQ(back.exitCode, 0);
    EXPECT_EQ(back.out, expected.out);
  }
}
