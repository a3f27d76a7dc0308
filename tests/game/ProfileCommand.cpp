#include "app/ProfileCommand.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

CommandRun profile(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  int code = app::profileCommand(args, out, err);
  return {code, out.str(), err.str()};
}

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
  ManagerUser::Reset();
  app::ParseResult parsed =
      app::parseOptions({"--headless", "--frames", "2", "--data-dir", dir.path().string(), "--locale", "ca_ES"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(app::launch(parsed.options), 0);
  ManagerUser::Reset();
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
  u.Scores = User::ScoreList{Score("Memory", 1, 2), std::nullopt};
  (*u.puzzleLock)[3] = true;
  u.Muted = true;
  CommandRun r = profile({"show", "--json", saved(dir, u)});
  ASSERT_EQ(r.code, 0) << r.err;
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(r.out);
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"Name", "Language", "Money", "UnlockedGames", "Scores", "puzzleLock", "FirstTime", "Muted"}));
  EXPECT_TRUE(j["Name"].is_null());
  EXPECT_EQ(j["Language"], "en");
  EXPECT_EQ(j["Money"], 7);
  EXPECT_EQ(j["UnlockedGames"], nlohmann::ordered_json::parse(R"(["Racing", null])"));
  EXPECT_EQ(j["Scores"], nlohmann::ordered_json::parse(R"([{"level": "Memory", "score": 1, "counter": 2}, null])"));
  ASSERT_EQ(j["puzzleLock"].size(), 40u);
  EXPECT_EQ(j["puzzleLock"][3], true);
  EXPECT_EQ(j["puzzleLock"][4], false);
  EXPECT_EQ(j["FirstTime"], true);
  EXPECT_EQ(j["Muted"], true);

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
  EXPECT_EQ(r.out, "Name:  \nLanguage: ko\nDinero: 3\nGames: Labyrinth: 1; \n");
}

TEST(ProfileShow, AnUnreadableFileGivesTheReadersErrorAndExitCode1) {
  test::TempFolder dir;
  auto bad = dir.path() / "bad.binary";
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
  std::ofstream(huge).put('\0');
  std::filesystem::resize_file(huge, 1u << 30);  // sparse: takes no room on the disk
  r = profile({"show", huge.string()});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("1073741824 bytes, larger than any profile"), std::string::npos) << r.err;
}
