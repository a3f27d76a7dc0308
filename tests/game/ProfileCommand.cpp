/*
 * Runs the profile command in process on argument lists and checks the exit code, the output and
 * the error text. Profiles to be shown are first written under a temporary data folder by the real
 * writer, so a successful show passes through the disk and the reader. The expected codes split
 * three ways: 0 for a profile shown, 1 for a file that cannot be read, 2 for wrong arguments. The
 * first test instead launches the headless game and reads the save it leaves behind.
 */
#include "app/ProfileCommand.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "app/Launcher.h"
#include "app/Options.h"
#include "core/ManagerUser.h"
#include "core/ProfileFile.h"
#include "tests/game/TempFolder.h"

namespace {

struct CommandRun {
  int code;
  std::string out, err;
};

// The arguments are those after the word "profile" on a command line. The streams are local, so
// runs in one test do not see each other's text.
CommandRun profile(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  int code = app::profileCommand(args, out, err);
  return {code, out.str(), err.str()};
}

// Writes to the place where --data-dir looks, so a test can pass either the returned path or the
// folder. A second call with the same folder replaces the first profile. A failed write marks the
// test as failed but still returns the path.
std::string saved(const test::TempFolder& dir, const User& u) {
  auto path = core::profile::pathIn(dir.path());
  std::filesystem::create_directories(path.parent_path());
  std::string error;
  EXPECT_TRUE(core::profile::writeFile(path, u, error)) << error;
  return path.string();
}

}  // namespace

TEST(ProfileStartUp, HeadlessRunWithCatalanLocaleLeavesASpanishProfile) {
  test::TempFolder dir;
  // The user is held process-wide, so one left by an earlier test must go before the launch.
  ManagerUser::Reset();
  app::ParseResult parsed =
      app::parseOptions({"--headless", "--frames", "2", "--data-dir", dir.path().string(), "--locale", "ca_ES"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(app::launch(parsed.options), 0);
  ManagerUser::Reset();
  // The path is spelled out rather than taken from pathIn, so a change of the save's location
  // fails here. A new User has the language "en", so "es" can only come from the locale.
  core::profile::Decoded d = core::profile::readFile(dir.path() / "Saves" / "UserInfoQuorvalen.binary");
  ASSERT_TRUE(d.user) << d.error;
  EXPECT_EQ(d.user->Language, "es");
  EXPECT_EQ(app::parseOptions({"--locale"}).error, "Option --locale needs a value (see --help)");
}

TEST(ProfileShow, JsonHasExactlyTheProfileMembers) {
  test::TempFolder dir;
  User u;
  u.Name.reset();
  u.Money = 7;
  u.UnlockedGames = std::vector<User::Text>{"Racing", std::nullopt};
  // The arguments are level, score and counter, in that order; the different numbers 1 and 2 would
  // reveal a swap in the JSON.
  u.Scores = User::ScoreList{Score("Memory", 1, 2), std::nullopt};
  (*u.puzzleLock)[3] = true;
  u.Muted = true;
  CommandRun r = profile({"show", "--json", saved(dir, u)});
  ASSERT_EQ(r.code, 0) << r.err;
  // The ordered type keeps the members as printed; plain nlohmann::json would sort them and hide a
  // change of order.
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(r.out);
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"Name", "Language", "Money", "UnlockedGames", "Scores", "puzzleLock", "FirstTime", "Muted"}));
  EXPECT_TRUE(j["Name"].is_null());
  EXPECT_EQ(j["Language"], "en");
  EXPECT_EQ(j["Money"], 7);
  EXPECT_EQ(j["UnlockedGames"], nlohmann::ordered_json::parse(R"(["Racing", null])"));
  EXPECT_EQ(j["Scores"], nlohmann::ordered_json::parse(R"([{"level": "Memory", "score": 1, "counter": 2}, null])"));
  // Must stop the test on a wrong size, as the lines below index into the array. Flag 3 set and
  // flag 4 clear show that the flags are not shifted.
  ASSERT_EQ(j["puzzleLock"].size(), 40u);
  EXPECT_EQ(j["puzzleLock"][3], true);
  EXPECT_EQ(j["puzzleLock"][4], false);
  EXPECT_EQ(j["FirstTime"], true);
  EXPECT_EQ(j["Muted"], true);

  // A null list has to differ from a list holding a null entry, which the first half covers.
  u.Scores.reset();
  r = profile({"show", "--json", saved(dir, u)});
  EXPECT_TRUE(nlohmann::ordered_json::parse(r.out)["Scores"].is_null());
}

TEST(ProfileShow, TextIsTheFourInfoLinesOfTheDataFolderProfile) {
  test::TempFolder dir;
  User u;
  u.Language = "ko";
  u.Money = 3;
  u.Scores->push_back(Score("Labyrinth", 1, 4));
  saved(dir, u);
  CommandRun r = profile({"show", "--data-dir", dir.path().string()});
  EXPECT_EQ(r.code, 0) << r.err;
  // The number after a game is its score, 1, not its counter, 4. The trailing space and separator
  // are part of the expected text.
  EXPECT_EQ(r.out, "Name:  \nLanguage: ko\nDinero: 3\nGames: Labyrinth: 1; \n");
}

TEST(ProfileShow, AnUnreadableFileGivesTheReadersErrorAndExitCode1) {
  test::TempFolder dir;
  auto bad = dir.path() / "bad.binary";
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the command reads it.
  std::ofstream(bad) << "not a profile";
  CommandRun r = profile({"show", "--json", bad.string()});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.out.empty());
  EXPECT_NE(r.err.find("offset 0, SerializedStreamHeader: the data does not start with a SerializedStreamHeader"), std::string::npos) << r.err;

  r = profile({"show", (dir.path() / "missing.binary").string()});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("cannot open"), std::string::npos) << r.err;
  EXPECT_EQ(profile({"list"}).code, 2);

  auto huge = dir.path() / "huge.binary";
  // resize_file needs an existing file, so one byte is put there first. The new size, 1 << 30, is
  // the 1073741824 in the message.
  std::ofstream(huge).put('\0');
  std::filesystem::resize_file(huge, 1u << 30);  // sparse: takes no room on the disk
  r = profile({"show", huge.string()});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("1073741824 bytes, larger than any profile"), std::string::npos) << r.err;
}

// These used to abort with an uncaught stream exception, hang, or read until memory ran out.
TEST(ProfileShow, WhatIsNotARegularFileIsOneLineAndExitCode1) {
  test::TempFolder dir;
  std::filesystem::create_directory(dir.path() / "folder");
  // Opening a pipe for reading waits for a writer, and this one has none, so its kind must be
  // found out before it is opened.
  ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0644), 0);
  // This link passes for a regular file, so only the failing read can reveal it.
  std::filesystem::create_symlink("/proc/self/mem", dir.path() / "mem");
  struct Case {
    std::string file, error;
  };
  const Case cases[] = {
      {(dir.path() / "folder").string(), "it is a folder, not a file"},
      {(dir.path() / "pipe").string(), "it is a named pipe, not a file"},
      {"/dev/zero", "it is a device, not a file"},
      {(dir.path() / "mem").string(), "cannot read it: Input/output error"},
  };
  for (const Case& c : cases) {
    CommandRun r = profile({"show", c.file});
    EXPECT_EQ(r.code, 1) << c.file;
    // Comparing the whole text also proves that nothing follows the single line.
    EXPECT_EQ(r.err, "quorvalen profile: " + c.file + ": " + c.error + "\n");
  }
  // The data folder's profile path taken by a folder: the same.
  std::filesystem::create_directories(core::profile::pathIn(dir.path()));
  EXPECT_EQ(profile({"show", "--data-dir", dir.path().string()}).code, 1);
}

TEST(ProfileShow, WrongArgumentsGetOneLineWithTheUsageAndExitCode2) {
  const std::string usage = " (usage: quorvalen profile show [--json] [--data-dir DIR] [FILE])\n";
  struct Case {
    std::vector<std::string> args;
    std::string line;
  };
  // In the case with two names, "a" is taken as the file and only the second is unexpected. Its
  // escape byte must come out as the four visible characters \x1B, so that the message cannot
  // drive the terminal.
  const Case cases[] = {
      {{}, "quorvalen profile: a command is needed: show" + usage},
      {{"list"}, "quorvalen profile: unknown command 'list'" + usage},
      {{"show", "--data-dir"}, "quorvalen profile: --data-dir needs a folder" + usage},
      {{"show", "--data-dir", ""}, "quorvalen profile: --data-dir needs a folder, not an empty name" + usage},
      {{"show", "a", "b\x1b[2J"}, "quorvalen profile: unexpected argument 'b\\x1B[2J'" + usage},
      {{"show", "--yaml"}, "quorvalen profile: unexpected argument '--yaml'" + usage},
  };
  for (const Case& c : cases) {
    CommandRun r = profile(c.args);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, c.line);
    EXPECT_TRUE(r.out.empty());
  }
  // A file name with control characters is escaped in the error line too.
  test::TempFolder dir;
  // The file does not exist, so the name reaches the error line through the failed open. It holds
  // two control characters, 0x1B and \a, which is 0x07.
  const std::string odd = (dir.path() / "odd\x1b]0;title\a.binary").string();
  CommandRun r = profile({"show", odd});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("odd\\x1B]0;title\\x07.binary"), std::string::npos) << r.err;
}
