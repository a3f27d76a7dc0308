// A careless child in every scene of the real build list: random presses, drags and taps
// through the command line's monkey, in developer mode so the developer scenes open too. Any
// error line fails the run; a sanitizer report ends the process. The frame bound keeps a
// scene that never lets the monkey finish from running on.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app/Launcher.h"
#include "app/Options.h"
#include "engine/core/BuildList.h"
#include "engine/core/Log.h"
#include "games/BuildList.h"
#include "tests/game/TempFolder.h"

namespace {

constexpr int kActions = 300;
constexpr int kFrameBound = 6000;  // about five frames an action, with room to spare

/// Every named scene of the game's build list, and "" for a run from the first scene.
std::vector<std::string> everyScene() {
  eng::BuildList list;
  game::registerScenes(list);
  std::vector<std::string> names = {""};
  for (int i = 0; i < list.size(); ++i)
    if (const auto* entry = list.at(i); entry && !entry->name.empty()) names.push_back(entry->name);
  return names;
}

class MonkeyEveryScene : public ::testing::TestWithParam<std::string> {};

TEST_P(MonkeyEveryScene, RandomPlayLogsNoError) {
  struct Run {
    const char* seed;
    const char* locale;
  };
  for (const Run run : {Run{"11", ""}, Run{"12", "ko_KR"}, Run{"13", "ca_ES"}}) {
    SCOPED_TRACE(std::string("seed ") + run.seed + " locale '" + run.locale + "'");
    test::TempFolder data;
    std::vector<std::string> args = {"--headless", "--dev", "--monkey", std::to_string(kActions), "--seed", run.seed,
                                     "--frames", std::to_string(kFrameBound), "--data-dir", data.path().string()};
    if (!GetParam().empty()) args.insert(args.end(), {"--scene", GetParam()});
    if (*run.locale) args.insert(args.end(), {"--locale", run.locale});
    app::ParseResult p = app::parseOptions(args);
    ASSERT_TRUE(p.ok()) << p.error;
    eng::log::clear();
    EXPECT_EQ(app::launch(p.options), 0);
    for (const auto& line : eng::log::lines())
      EXPECT_NE(line.level, eng::log::Level::Error) << line.text;
    EXPECT_TRUE(eng::log::contains("Monkey: " + std::to_string(kActions) + " actions"))
        << "every action was fed within " << kFrameBound << " frames";
  }
}

INSTANTIATE_TEST_SUITE_P(BuildList, MonkeyEveryScene, ::testing::ValuesIn(everyScene()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           if (info.param.empty()) return std::string("FirstScene");
                           std::string name = info.param;  // "TidyUp&Clean" reads TidyUp_Clean
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
