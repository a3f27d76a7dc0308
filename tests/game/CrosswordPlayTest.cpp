// The picture crossword played in the headless engine through the pointer: what the first grid
// shows and says, tracing along lines, right and wrong traces, the hand, the end, and the
// faults that were mended.
#include <algorithm>
#include <set>

#include "components/Hand.h"
#include "core/Wallet.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "games/Crossword/Deal.h"
#include "games/Crossword/Layout.h"
#include "tests/game/CrosswordFixture.h"

namespace {

using ::Crossword::Controller;
using CrosswordPlay = test::Crossword;
using Cell = ::Crossword::Cell;

std::vector<Cell> sorted(std::vector<Cell> cells) {
  std::sort(cells.begin(), cells.end(), [](Cell a, Cell b) { return a.i != b.i ? a.i < b.i : a.j < b.j; });
  return cells;
}

/// The cell whose centre lies nearest a world point.
Cell nearestCell(const Controller& c, eng::Vec2 world) {
  Cell best;
  float d = 1e9f;
  for (int i = 0; i < ::Crossword::kRows; ++i)
    for (int j = 0; j < ::Crossword::kCols; ++j) {
      const float e = eng::Vec2::distance(world, c.cellAt({i, j})->transform().position().xy());
      if (e < d) d = e, best = {i, j};
    }
  return best;
}

TEST_F(CrosswordPlay, TheFirstGridHidesAWordOfThreeThatIsShownAndSaid) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  const std::vector<int> ids = c->gridIds();
  ASSERT_EQ(ids.size(), 16u);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      const ::Crossword::Grid& g = *c->cellAt({i, j});
      ASSERT_GE(g.id, 0);
      ASSERT_LT(g.id, static_cast<int>(c->gridImage.size()));
      EXPECT_EQ(g.simbol->sprite, c->gridImage[static_cast<std::size_t>(g.id)]) << i << "," << j;
      EXPECT_EQ(g.simbol->color, eng::Color::white());
    }
  ASSERT_EQ(c->solution.size(), 3u);
  EXPECT_FALSE(::Crossword::findWord(ids, c->solution).empty());
  std::vector<std::string> said;
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(c->solutionImages[k]->sprite, c->gridImage[static_cast<std::size_t>(c->solution[k])]);
    said.push_back("narration:" + c->gridNames[static_cast<std::size_t>(c->solution[k])]);
  }
  // Play starts with the instruction, and then Keld says the word's three pictures.
  const std::vector<std::string> narrations = calls("narration:");
  ASSERT_GE(narrations.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(narrations.end() - 4, narrations.end()),
            (std::vector<std::string>{"narration:Crosswords_Instruction", said[0], said[1], said[2]}));
  EXPECT_TRUE(c->hand);
  EXPECT_TRUE(highlighted(*c).empty());
}

TEST_F(CrosswordPlay, ARightTraceCheersAndDealsTheNextGrid) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  const std::vector<int> firstGrid = c->gridIds();
  trace(*c, line(c->wordLine.traceFrom(), c->wordLine.traceTo()));
  EXPECT_EQ(c->correctAnswers, 1);
  EXPECT_EQ(count("starsAt:42"), 1);
  EXPECT_EQ(count("effect:ScorePoints"), 1);
  EXPECT_EQ(Wallet::instance->nStars, 22);  // the word's burst over the middle slot, sized by 50 points
  EXPECT_EQ(keld(*c), "ok");
  EXPECT_FALSE(c->hand);  // gone for good after the first word
  EXPECT_TRUE(highlighted(*c).empty());
  EXPECT_EQ(c->currentLevel, 1);
  // After the pause the next grid is dealt, its cells closed while their symbols change.
  ASSERT_TRUE(framesUntil([&] { return c->currentLevel == 2; }, 40));
  EXPECT_TRUE(c->cellAt({0, 0})->disabled);
  ASSERT_TRUE(waitForGrid(*c));
  EXPECT_NE(c->gridIds(), firstGrid);
  EXPECT_FALSE(::Crossword::findWord(c->gridIds(), c->solution).empty());
  EXPECT_FALSE(c->hand);
}

TEST_F(CrosswordPlay, TheTraceFollowsTheFingerAlongStraightLinesOnly) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  const eng::LineRenderer& band = *c->trail;
  trace(*c, {{1, 0}, {1, 1}, {1, 2}}, false);
  EXPECT_EQ(highlighted(*c), (std::vector<Cell>{{1, 0}, {1, 1}, {1, 2}}));
  EXPECT_TRUE(band.enabled());
  EXPECT_EQ(band.points.size(), 3u);

  // Back along the trace: the cell beyond the finger goes.
  engine->input().move(at(*c, {1, 1}));
  frames(1);
  EXPECT_EQ(highlighted(*c), (std::vector<Cell>{{1, 0}, {1, 1}}));
  // Off every line from the first cell: only the first stays.
  engine->input().move(at(*c, {2, 3}));
  frames(1);
  EXPECT_EQ(highlighted(*c), (std::vector<Cell>{{1, 0}}));
  EXPECT_FALSE(band.enabled());
  // Onto a diagonal from the first cell: the whole line to the finger lights up.
  engine->input().move(at(*c, {3, 2}));
  frames(1);
  EXPECT_EQ(sorted(highlighted(*c)), (std::vector<Cell>{{1, 0}, {2, 1}, {3, 2}}));
  engine->input().release(at(*c, {3, 2}));
  frames(1);
  EXPECT_TRUE(highlighted(*c).empty());
  EXPECT_FALSE(band.enabled());

  // A single tap is a trace of one cell: wrong, with Keld's head shake, the error sound and the
  // flash.
  const int flashes = count("flash"), quacks = count("effect:DuckError");
  const int answers = c->correctAnswers;
  trace(*c, {{0, 3}});
  EXPECT_EQ(count("flash"), flashes + 1);
  EXPECT_EQ(count("effect:DuckError"), quacks + 1);
  EXPECT_EQ(keld(*c), "wrong");
  EXPECT_EQ(c->correctAnswers, answers);
  EXPECT_EQ(c->currentLevel, 1);  // a wrong trace never moves on
}

TEST_F(CrosswordPlay, ATraceOfTheWordTheWrongWayRoundIsWrong) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  // Make the word read differently backwards, whatever was dealt.
  std::vector<int> word = c->solution;
  if (word.front() == word.back()) {
    const int other = (word.front() + 1) % static_cast<int>(c->gridImage.size());
    c->cellAt(c->wordLine.traceTo())->id = other;
    c->solution.back() = other;
  }
  trace(*c, line(c->wordLine.traceTo(), c->wordLine.traceFrom()));
  EXPECT_EQ(c->correctAnswers, 0);
  EXPECT_EQ(count("flash"), 1);
  trace(*c, line(c->wordLine.traceFrom(), c->wordLine.traceTo()));
  EXPECT_EQ(c->correctAnswers, 1);
}

TEST_F(CrosswordPlay, TheHandTracesABackwardsWordFromItsLastCell) {
  // The hand shows the first word of each game; over a few games some words hide backwards.
  int backwards = 0;
  startGame();
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    engine->random().setSeed(seed);
    ManagerScenes::LoadScene(6);
    frames(2);
    Controller* c = controller();
    ASSERT_NE(c, nullptr);
    if (c->transitionMode) {
      ASSERT_TRUE(pressPlayAndWait(*c));
    }
    const std::int64_t dealt = engine->time().frameCount();
    ASSERT_TRUE(c->hand);
    Hand& hand = *c->hand;
    // The hand comes back a second after the deal, holds on its first cell for a second, slides
    // for two and stays on its last for half a second.
    frames(static_cast<int>(90 - (engine->time().frameCount() - dealt)));
    ASSERT_TRUE(hand.object().activeSelf());
    const Cell from = nearestCell(*c, hand.transform().position().xy());
    frames(165);
    const Cell to = nearestCell(*c, hand.transform().position().xy());
    EXPECT_TRUE(::Crossword::spells(c->gridIds(), from, ::Crossword::Direction(from, to), c->solution))
        << "the hand goes from " << from.i << "," << from.j << " to " << to.i << "," << to.j;
    if (c->wordLine.backwards && c->solution.front() != c->solution.back()) ++backwards;
    // A child who copies the hand finds the word.
    trace(*c, line(from, to));
    EXPECT_EQ(c->correctAnswers, 1);
  }
  EXPECT_GE(backwards, 1) << "no seed hid a word backwards: the check above proved nothing";
}

TEST_F(CrosswordPlay, AReleaseWithNoTraceIsNotJudgedAgain) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  const eng::Vec2 wall = screen({-4.9f, 1.8f});  // the shop wall, left of the board
  trace(*c, {{0, 0}});
  ASSERT_EQ(count("flash"), 1);
  // A tap on the wall: nothing was traced, so nothing is judged.
  engine->input().press(wall);
  frames(1);
  engine->input().release(wall);
  frames(1);
  EXPECT_EQ(count("flash"), 1);

  // A second finger that taps the wall while the first traces leaves the trace alone.
  trace(*c, {{2, 0}, {2, 1}}, false);
  engine->input().pushPointer({1, eng::PointerPhase::Down, wall});
  frames(1);
  engine->input().pushPointer({1, eng::PointerPhase::Up, wall});
  frames(1);
  EXPECT_EQ(highlighted(*c), (std::vector<Cell>{{2, 0}, {2, 1}}));
  EXPECT_EQ(count("flash"), 1);
  engine->input().release(at(*c, {2, 1}));
  frames(1);

  // After a right word, a press on a cell being dealt and let go once it is open again.
  const int flashes = count("flash");
  trace(*c, line(c->wordLine.traceFrom(), c->wordLine.traceTo()));
  ASSERT_EQ(c->correctAnswers, 1);
  ASSERT_TRUE(framesUntil([&] { return c->cellAt({3, 3})->disabled; }, 40));
  engine->input().press(at(*c, {3, 3}));
  frames(1);
  ASSERT_TRUE(waitForGrid(*c));
  engine->input().release(at(*c, {3, 3}));
  frames(1);
  EXPECT_EQ(count("flash"), flashes);
  EXPECT_EQ(c->correctAnswers, 1);
}

TEST_F(CrosswordPlay, ASecondRightTraceInThePauseCallsNextOnce) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  int nexts = 0;
  Level::OnNext.subscribe(this, [&nexts](Level*) { ++nexts; });
  const std::vector<Cell> word = line(c->wordLine.traceFrom(), c->wordLine.traceTo());
  trace(*c, word);
  ASSERT_EQ(c->correctAnswers, 1);
  trace(*c, word);  // the same pictures again, before the next grid comes
  frames(60);
  EXPECT_EQ(nexts, 1);
  EXPECT_EQ(c->currentLevel, 2);
  EXPECT_EQ(c->correctAnswers, 1);
  EXPECT_EQ(count("starsAt:42"), 1);
  Level::OnNext.unsubscribe(this);
}

TEST_F(CrosswordPlay, SixWordsMakeAGameWithALevelUpAfterTheThird) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  for (int word = 1; word <= 6; ++word) {
    SCOPED_TRACE("word " + std::to_string(word));
    ASSERT_TRUE(waitForGrid(*c));
    const auto found = ::Crossword::findWord(c->gridIds(), c->solution);
    ASSERT_FALSE(found.empty());
    trace(*c, line(found.front().first, found.front().second));
    ASSERT_EQ(c->correctAnswers, word);
    EXPECT_EQ(c->score, word > 3 ? 10 : 0);
    frames(30);
    EXPECT_EQ(c->gameFinished, word == 6);
  }
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_EQ(count("stars:300"), 1);
  EXPECT_EQ(count("effect:WinGame"), 1);
  // The finished game takes no more traces.
  trace(*c, {{0, 0}, {0, 1}, {0, 2}});
  EXPECT_EQ(c->correctAnswers, 6);
  EXPECT_TRUE(highlighted(*c).empty());

  const eng::Ref<Controller> played = c;
  c->Restart();
  frames(3);
  EXPECT_FALSE(played);  // replay loads the scene again
  EXPECT_EQ(activeName(), "Crosswords");
  ASSERT_NE(controller(), nullptr);
}

TEST_F(CrosswordPlay, ATapOnAWordSlotSaysItsPicture) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  callLog.clear();
  const eng::Vec2 slot = screen(c->solutionObjects[1]->transform().position().xy());
  engine->input().press(slot);
  frames(1);
  engine->input().release(slot);
  frames(1);
  EXPECT_EQ(callLog, (std::vector<std::string>{"stop:4", "narration:" + c->gridNames[static_cast<std::size_t>(c->solution[1])]}));
}

TEST_F(CrosswordPlay, AGridOfTwoSymbolsIsDealtAndSaysTheyRepeat) {
  content.symbols.resize(2);
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  const std::vector<int> ids = c->gridIds();
  EXPECT_TRUE(std::all_of(ids.begin(), ids.end(), [](int id) { return id == 0 || id == 1; }));
  EXPECT_TRUE(eng::log::contains("only 2 symbol(s)"));
  EXPECT_TRUE(eng::log::contains("2 symbol(s) cannot fill 16 cells at most 6 times each"));
  EXPECT_FALSE(::Crossword::findWord(ids, c->solution).empty());
}

TEST_F(CrosswordPlay, AnEmptySymbolListIsRefusedWhenTheSceneIsBuilt) {
  content.symbols.clear();
  EXPECT_EQ(open(false), nullptr);
  EXPECT_TRUE(eng::log::contains("Crossword: the scene is refused: levels/Crossword/symbols.txt lists no symbol to deal"));
  EXPECT_EQ(count("narration:Crosswords_Transition"), 0);
}

TEST_F(CrosswordPlay, TwoSeedsDealDifferentGames) {
  std::set<std::vector<int>> grids;
  startGame();
  for (std::uint32_t seed : {1u, 2u}) {
    engine->random().setSeed(seed);
    ManagerScenes::LoadScene(6);
    frames(2);
    Controller* c = controller();
    ASSERT_NE(c, nullptr);
    if (c->transitionMode) {
      ASSERT_TRUE(pressPlayAndWait(*c));
    }
    std::vector<int> game = c->gridIds();
    game.insert(game.end(), c->solution.begin(), c->solution.end());
    grids.insert(game);
  }
  EXPECT_EQ(grids.size(), 2u);
}

TEST_F(CrosswordPlay, ACellDealtAgainWhileItFadesShowsTheNewestPicture) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    engine->random().setSeed(seed);
    ::Crossword::Grid& g = *c->cellAt({1, 1});
    g.setImage(3, c->gridImage[3]);
    frames(1);
    g.setImage(5, c->gridImage[5]);  // before the first swap has landed
    frames(60);
    EXPECT_EQ(g.id, 5);
    EXPECT_EQ(g.simbol->sprite, c->gridImage[5]);
    EXPECT_EQ(g.simbol->color, eng::Color::white());
    EXPECT_FALSE(g.disabled);
  }
}

}  // namespace
