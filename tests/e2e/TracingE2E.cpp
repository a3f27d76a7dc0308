// Letter tracing played whole by its bot, as --autoplay runs it, on a fresh data folder: a game
// at two seeds, and every letter of the three alphabets once.
#include <set>

#include "games/BotRun.h"
#include "games/Tracing/Bot.h"
#include "tests/game/TracingFixture.h"

namespace {

class TracingBot : public test::Tracing, public ::testing::WithParamInterface<std::uint32_t> {
 protected:
  TracingBot() {
    engine->settings().autoplay = true;
    engine->settings().startScene = "Tracing";  // the run of one scene: its own bot plays it
  }
  ::Tracing::Bot* bot() const {
    eng::Object* o = engine->scenes().active() ? engine->scenes().active()->find("Bot") : nullptr;
    return o ? o->get<::Tracing::Bot>() : nullptr;
  }
};

TEST_P(TracingBot, TracesFiveLettersToTheWinAndGoesOn) {
  glyphs = ::Tracing::loadAlphabet("en");
  engine->random().setSeed(GetParam());
  ::Tracing::Controller* c = openGame(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode);
  ASSERT_NE(bot(), nullptr);
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 150)) << "traced " << bot()->traced.size();
  EXPECT_EQ(bot()->traced.size(), 5u);
  EXPECT_EQ(std::set<std::string>(bot()->traced.begin(), bot()->traced.end()).size(), 5u) << "no letter twice";
  EXPECT_EQ(count("stars:42"), 5);
  EXPECT_EQ(count("stars:300"), 1);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_TRUE((*profile.puzzleLock)[10]);  // the first jigsaw flag of gameID 5
  EXPECT_TRUE(wins.empty());               // recorded only once the player goes on
  auto& run = engine->service<game::BotRun>();
  ASSERT_TRUE(framesUntil([&] { return run.result().has_value(); }, 180));
  EXPECT_TRUE(*run.result());
  EXPECT_EQ(wins, (std::vector<std::string>{"Tracing:1"}));
  EXPECT_GE(saves, 1);
  frames(2);
  EXPECT_EQ(activeName(), "Crosswords");
}

INSTANTIATE_TEST_SUITE_P(Seeds, TracingBot, ::testing::Values(7u, 8u));

}  // namespace

namespace {

// Every letter of the three alphabets, each traced once by the bot in one long game.
class TracingEveryLetter : public test::Tracing, public ::testing::WithParamInterface<const char*> {
 protected:
  TracingEveryLetter() {
    engine->settings().autoplay = true;
    engine->settings().startScene = "Tracing";
  }
};

TEST_P(TracingEveryLetter, TheBotTracesEachLetterOfTheAlphabetOnce) {
  glyphs = ::Tracing::loadAlphabet(GetParam());
  ASSERT_FALSE(glyphs.empty());
  iterations = static_cast<int>(glyphs.size());
  ::Tracing::Controller* c = openGame(false);
  ASSERT_NE(c, nullptr);
  auto* bot = engine->scenes().active()->find("Bot")->get<::Tracing::Bot>();
  ASSERT_NE(bot, nullptr);
  bot->unitsPerSecond = 6;  // a quick child: many letters to go
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 60 * 60 * 20)) << "traced " << bot->traced.size();
  EXPECT_EQ(count("flash"), 0) << "no stroke traced as written is turned down";
  std::set<std::string> expected, traced(bot->traced.begin(), bot->traced.end());
  for (const ::Tracing::Glyph& g : glyphs) expected.insert(g.character);
  EXPECT_EQ(bot->traced.size(), glyphs.size());
  EXPECT_EQ(traced, expected);
  EXPECT_TRUE(c->victory);
}

INSTANTIATE_TEST_SUITE_P(Alphabets, TracingEveryLetter, ::testing::Values("es", "ru", "ko"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param) == "es" ? "LatinWithEnye" : std::string(info.param) == "ru" ? "Cyrillic" : "Hangul";
                         });

}  // namespace
