// A careless child in every scene of the real build list, under each of the two menus a
// parent can choose: random presses, drags and taps through the command line's monkey, in
// developer mode so the developer scenes open too. Any
// error line fails the run; a sanitizer report ends the process. The frame bound keeps a
// scene that never lets the monkey finish from running on.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>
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

class MonkeyEveryScene : public ::testing::TestWithParam<std::tuple<std::string, std::string>> {};

TEST_P(MonkeyEveryScene, RandomPlayLogsNoError) {
  struct Run {
    const char* seed;
    const char* locale;
  };
  const auto& [scene, menu] = GetParam();
  // The side menu, the default, gets three runs; the drop-down panel one of its own seed.
  const std::vector<Run> runs = menu == "side" ? std::vector<Run>{{"11", ""}, {"12", "ko_KR"}, {"13", "ca_ES"}}
                                               : std::vector<Run>{{"21", "de_DE"}};
  for (const Run run : runs) {
    SCOPED_TRACE(std::string("seed ") + run.seed + " locale '" + run.locale + "'");
    test::TempFolder data;
    std::vector<std::string> args = {"--headless", "--dev", "--monkey", std::to_string(kActions), "--seed", run.seed,
                                     "--frames", std::to_string(kFrameBound), "--data-dir", data.path().string(),
                                     "--menu", menu};
    if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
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

INSTANTIATE_TEST_SUITE_P(BuildList, MonkeyEveryScene,
                         ::testing::Combine(::testing::ValuesIn(everyScene()), ::testing::Values("side", "dropdown")),
                         [](const ::testing::TestParamInfo<std::tuple<std::string, std::string>>& info) {
                           const std::string& scene = std::get<0>(info.param);
                           std::string name = scene.empty() ? std::string("FirstScene") : scene;
                           for (char& ch : name)  // "TidyUp&Clean" reads TidyUp_Clean
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name + "_" + std::get<1>(info.param);
                         });

}  // namespace
