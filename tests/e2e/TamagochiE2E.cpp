// The car wash played whole by its own bot, as --scene Tamagochi --autoplay runs it, at two
// seeds: it washes the truck, wins, opens the jigsaw picture and goes back to the chapter menu.
#include "games/BotRun.h"
#include "games/Tamagochi/Bot.h"
#include "tests/game/TamagochiFixture.h"

namespace {

class CarWashBot : public test::CarWash, public ::testing::WithParamInterface<std::uint32_t> {
 protected:
  CarWashBot() {
    engine->random().setSeed(GetParam());
    engine->settings().autoplay = true;
    engine->settings().startScene = "Tamagochi";  // the run of one scene: its own bot plays it
  }
};

TEST_P(CarWashBot, WashesTheTruckToTheWinAndGoesBackToTheChapterMenu) {
  ::Tamagochi::Controller* c = openWash(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 90)) << "steps done " << c->stepsDone;
  EXPECT_EQ(c->stepsDone, 6);
  const eng::Ref<::Tamagochi::Bot> bot = *engine->scenes().active()->find("Bot")->get<::Tamagochi::Bot>();
  EXPECT_TRUE((*profile.puzzleLock)[8]) << "the first jigsaw flag of game 4";
  EXPECT_TRUE(wins.empty()) << "recorded only once the player goes on";

  auto& run = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 300));
  EXPECT_TRUE(*run.result());
  ASSERT_TRUE(bot);
  EXPECT_EQ(bot->steps, 6) << "six steps, all by the finger";
  EXPECT_EQ(wins, std::vector<std::string>{"Tamagochi:1"});
  frames(2);
  EXPECT_EQ(activeName(), "Menu") << "the closing scene ends its chapter";
}

INSTANTIATE_TEST_SUITE_P(Seeds, CarWashBot, ::testing::Values(5u, 17u));

}  // namespace
