// The fire station played whole by its bot, as --scene FireStation --autoplay runs it, on a
// fresh data folder, at two seeds; and its screens drawn headless, checked at a few pixels and
// written for a person to look at (into the temporary folder, "quorvalen-screens").
#include <filesystem>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/render/Renderer.h"
#include "games/BotRun.h"
#include "games/FireStation/Bot.h"
#include "games/FireStation/StationLayout.h"
#include "tests/game/FireStationFixture.h"

namespace {

class FireStationBot : public test::FireStation, public ::testing::WithParamInterface<int> {
 protected:
  FireStationBot() {
    engine->settings().autoplay = true;
    engine->settings().startScene = "FireStation";  // the run of one scene: its own bot plays it
  }
};

TEST_P(FireStationBot, FollowsFiveHosesToTheWinWithOneWrongTryAndGoesOn) {
  eng::random().setSeed(static_cast<std::uint32_t>(GetParam()));
  Controller* c = openStation(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  auto* bot = engine->scenes().active()->find("Bot")->get<::FireStation::Bot>();
  ASSERT_NE(bot, nullptr);
  std::vector<std::string> shown;
  ASSERT_TRUE(framesUntil(
      [&] {
        if (c->ShownHose() && (shown.empty() || shown.back() != shownName(*c))) shown.push_back(shownName(*c));
        return c->gameFinished;
      },
      60 * 90));
  EXPECT_EQ(bot->solved, 5);
  EXPECT_EQ(bot->wrongTaps, 1);
  EXPECT_EQ(shown.size(), 5u);
  EXPECT_EQ(count("effect:ScorePoints"), 5);
  EXPECT_EQ(count("effect:DuckError"), 1);
  EXPECT_TRUE((*profile.puzzleLock)[2]);  // the first jigsaw flag of gameID 1
  EXPECT_TRUE(wins.empty());             // recorded only once the player goes on

  auto& run = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 180));
  EXPECT_TRUE(*run.result());
  EXPECT_EQ(run.player(), "FireStation bot");
  EXPECT_EQ(wins, (std::vector<std::string>{"FireStation:1"}));
  EXPECT_GE(saves, 1);
  frames(2);
  EXPECT_EQ(activeName(), "Topos") << "continue leads on to the chapter's next game";
  for (const std::string& name : shown) RecordProperty("tangle", name);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FireStationBot, ::testing::Values(4, 9));

TEST(FireStationSeeds, TwoSeedsOpenOnDifferentTangles) {
  // What a child sees first differs from one play to the next (the whole game, not only its order).
  std::set<std::string> firsts;
  for (int seed : {1, 2, 3, 4, 5, 6}) {
    struct Run : test::FireStation {
      void TestBody() override {}
      std::string first(int seed) {
        eng::random().setSeed(static_cast<std::uint32_t>(seed));
        Controller* c = openStation();
        return c ? shownName(*c) : std::string();
      }
    } run;
    firsts.insert(run.first(seed));
  }
  EXPECT_GE(firsts.size(), 3u);
}

class FireStationScreens : public test::FireStation {
 protected:
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  void shoot(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "quorvalen-screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer().saveScreenshot((dir / (name + ".png")).string())) << name;
  }
  eng::Color at(eng::Vec2 world) {
    const eng::Vec2 s = eng::Camera::main()->worldToScreen(world);
    return renderer().pixel(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  static std::string hex(eng::Color c) {
    return fmt::format("#{:02X}{:02X}{:02X}", static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                       static_cast<int>(c.b * 255 + 0.5f));
  }
  static bool near(eng::Color a, eng::Color b, float tol = 0.08f) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
  }
};

TEST_F(FireStationScreens, TransitionPlayAndPopUpShowWhatTheChildShouldSee) {
  Controller* c = openStation(false);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->transitionMode);
  frames(150);  // the picture has grown to its size
  renderer().renderNow();
  shoot("firestation_transition");
  // The fire station of the jigsaw picture, its red hall between its two doors.
  EXPECT_TRUE(near(renderer().pixel(687, 420), eng::Color::rgb(0xF25C54))) << "the fire station's red hall between its doors";

  ASSERT_TRUE(pressPlayAndWait(*c));
  frames(10);
  renderer().renderNow();
  shoot("firestation_play");
  // Each pipe's number plate is white round its number; each tube shows its own colour halfway
  // along its course, where no other tube crosses it.
  for (int pipe = 1; pipe <= 3; ++pipe) {
    const eng::Vec3 plate = c->PipeObject(pipe)->find("Plate")->transform().position();
    EXPECT_TRUE(near(at(plate.xy() + eng::Vec2{-0.3f, -0.05f}), eng::Color::white())) << "plate " << pipe;
  }
  const ::FireStation::Tube* outlet = c->ShownTube(c->ShownHose()->correct);
  ASSERT_NE(outlet, nullptr);
  const eng::Vec2 tip = c->ShownHose()->hoseImg->child(0)->transform().position().xy();
  const eng::Vec2 dir = (outlet->course.back() - outlet->course[outlet->course.size() - 2]).normalized();
  EXPECT_TRUE(near(at(tip - dir * 0.45f), eng::Color::rgb(0xD7DEE5), 0.12f)) << "the nozzle's metal";
  EXPECT_TRUE(near(at({-5.25f, -2.8f}), eng::Color::rgb(0xF28C28), 0.12f)) << "Brax's orange vest";

  while (!c->gameFinished) solve(*c);
  frames(60);
  renderer().renderNow();
  shoot("firestation_end");
  EXPECT_TRUE(c->endPopUp->activeSelf());
  const eng::Color next = renderer().pixel(817 + 42, 125);
  EXPECT_TRUE(near(next, eng::Color::rgb(0x3BB273), 0.12f)) << "the pop-up's green continue button, not " << hex(next);
  EXPECT_TRUE(near(at({-2.4f, 1.0f}), eng::Color::rgb(0xFFF6E5), 0.1f))
      << "the panel covers pipe 1 and its tube, not " << hex(at({-2.4f, 1.0f}));
}

}  // namespace
