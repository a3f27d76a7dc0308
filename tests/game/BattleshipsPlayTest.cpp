// The duel played in the real scene through the finger: a game alone from the transition to the
// pop-up, a match with its placing and Keld's turns, and the faults the duel once had.
#include <gtest/gtest.h>

#include <set>

#include "components/Hand.h"
#include "engine/ui/Image.h"
#include "games/Battleships/Bot.h"
#include "presentation/GameTransition.h"
#include "tests/game/BattleshipsFixture.h"

namespace {

using Mode = ::Battleships::Controller::Mode;

// The scene builder reads the fixture's tuning when the duel is built, so a test that changes
// tuning must do it before open() or load().
class BattleshipsPlay : public test::Battleships {};

// A null reference counts as not shown, so a negative check here also passes when the object does
// not exist.
bool shown(const eng::Ref<eng::Object>& o) { return o && o->activeInHierarchy(); }

TEST_F(BattleshipsPlay, AloneTheChildFindsKeldsHiddenBoatsAndWins) {
  Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitionMode) << "a game of no chapter always shows its transition";
  EXPECT_EQ(GameTransition::characters, Characters::Extra);
  EXPECT_TRUE(narrated("Battleships_Transition"));
  ASSERT_TRUE(pressPlayAndWait(*c));
  ASSERT_TRUE(waitForTurn(*c));
  EXPECT_TRUE(narrated("Battleships_Instruction"));
  frames(2);
  EXPECT_TRUE(narrated("Battleships_Modes"));
  EXPECT_TRUE(c->solo);
  EXPECT_FALSE(c->playerGridRectTransform->object().activeInHierarchy()) << "alone, only Keld's sea";
  EXPECT_TRUE(shown(c->soloMark));
  EXPECT_TRUE(c->hand->object().activeInHierarchy()) << "the hand shows the first shot";
  // Each cell already points to its boat while that boat's object is inactive, so the test can
  // know where to fire without the child seeing anything.
  for (Cell* cell : cells(*c, false, true))
    EXPECT_FALSE(cell->ship->object().activeInHierarchy()) << "Keld's boats are hidden";
  EXPECT_EQ(c->enemyShipCells, tuning.totalHits());

  // A miss: a splash, one shot gone, the hand done.
  Cell* water = cells(*c, false, false).front();
  fire(*c, water->x, water->y);
  EXPECT_TRUE(water->hit);
  EXPECT_TRUE(water->marker->enabled());
  EXPECT_EQ(water->marker->sprite, "battleships/splash");
  EXPECT_EQ(c->currentTries, 1);
  EXPECT_FALSE(c->hand->object().activeInHierarchy());
  // The row of shots is used up from its far end: with 10 shots, the first one spends image 9,
  // which is also the number of shots left.
  EXPECT_EQ(c->shotImages[static_cast<std::size_t>(c->soloTries - 1)]->sprite, "battleships/shot_used");
  EXPECT_GT(count("effect:SeaSplash"), 0);
  // The same cell again costs nothing.
  fire(*c, water->x, water->y);
  EXPECT_EQ(c->currentTries, 1);

  // The first hit shows the whole boat, with a flame on the cell.
  std::vector<Cell*> boats = cells(*c, false, true);
  // cells() scans row by row from the top, so boats[0] is the leftmost boat cell of the highest
  // row that has one.
  fire(*c, boats[0]->x, boats[0]->y);
  EXPECT_EQ(boats[0]->marker->sprite, "battleships/flame");
  EXPECT_TRUE(boats[0]->ship->object().activeInHierarchy());
  EXPECT_EQ(keld(*c), "ok");
  EXPECT_GT(count("effect:ShipBoom"), 0);
  // Starts at 1 because cell 0 is already hit. The list goes by rows and not by boats, so a boat
  // may be sunk in several separate passes.
  for (std::size_t k = 1; k < boats.size(); ++k) fire(*c, boats[k]->x, boats[k]->y);
  EXPECT_TRUE(c->gameFinished);
  EXPECT_TRUE(c->victory);
  EXPECT_TRUE(narrated("Battleships_Win"));
  EXPECT_TRUE(narrated("Battleships_Sunk")) << "the boats before the last";
  EXPECT_TRUE(c->endPopUp->activeInHierarchy());
  EXPECT_FALSE(c->enemyClickDetection->activeInHierarchy()) << "no shot after the end";
}

// Three spare shots make the limit exact. If the boats cover 7 cells there are 10 shots: 3 misses
// leave 7, just enough, while a fourth miss leaves 6 and one boat cell standing.
TEST_F(BattleshipsPlay, AloneTheLastBoatWithTheLastShotWinsAndOneShotShortLoses) {
  tuning.soloTries = tuning.totalHits() + 3;
  // The game starts once, outside the loop; load() then builds a new scene and a new draw of boats
  // for each round.
  startGame();
  for (bool lastShotHits : {true, false}) {
    SCOPED_TRACE(lastShotHits ? "the last shot hits" : "the shots run out");
    Controller* c = load();
    ASSERT_NE(c, nullptr);
    std::vector<Cell*> water = cells(*c, false, false), boats = cells(*c, false, true);
    for (int k = 0; k < 3; ++k) fire(*c, water[static_cast<std::size_t>(k)]->x, water[static_cast<std::size_t>(k)]->y);
    if (!lastShotHits) fire(*c, water[3]->x, water[3]->y);
    // In the losing round the shots run out one cell before the end of the list, and the
    // gameFinished check stops the loop there. Both rounds therefore use every shot, as the
    // currentTries check expects.
    for (std::size_t k = 0; k < boats.size() && !c->gameFinished; ++k) fire(*c, boats[k]->x, boats[k]->y);
    EXPECT_TRUE(c->gameFinished);
    EXPECT_EQ(c->victory, lastShotHits);
    EXPECT_EQ(c->currentTries, c->soloTries);
    if (!lastShotHits) {
      EXPECT_TRUE(narrated("Battleships_Lose"));
      EXPECT_EQ(keld(*c), "wrong");
      for (Cell* cell : cells(*c, false, true))
        EXPECT_TRUE(cell->ship->object().activeInHierarchy()) << "a lost game shows where the boats were";
    }
  }
}

TEST_F(BattleshipsPlay, ATapOnTheBoardsEdgeHitsTheLastCell) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  const eng::Rect r = c->enemyGridRectTransform->screenRect();
  // Calls the callback directly to give it the exact corner. That point lies a full board width
  // across, which scaled to cells is one past the last index: 5 on a board of 5, whose last column
  // is 4.
  c->CallbackEnemyDetection({r.x + r.w, r.y});  // the bottom-right corner itself
  Cell* corner = c->CellAt(false, c->size - 1, c->size - 1);
  EXPECT_TRUE(corner->hit);
  EXPECT_EQ(c->currentTries, 1);
  c->CallbackEnemyDetection({r.x + r.w + 5, r.y + r.h / 2});  // off the board: no shot
  EXPECT_EQ(c->currentTries, 1);
}

TEST_F(BattleshipsPlay, AMatchAfterTheGameAloneClearsTheFirstEnemyCells) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  // Leaves a hit cell and a spent shot behind, so the checks below can tell a fresh board from a
  // kept one.
  fire(*c, 0, 0);
  ASSERT_TRUE(startMatch(*c));
  frames(2);  // the first board's cells are gone at the end of the frame
  const eng::Object& enemyCells = c->enemyBoardGridLayout->object();
  // A board of 5 must have 25 cells here; 50 would mean that the first board's cells were still
  // under the grid.
  EXPECT_EQ(enemyCells.childCount(), static_cast<std::size_t>(c->size * c->size));
  EXPECT_EQ(c->enemyShipsParentTransform->object().childCount(), 0u) << "Keld hides his boats after the child";
  for (int y = 0; y < c->size; ++y)
    for (int x = 0; x < c->size; ++x) {
      EXPECT_FALSE(c->CellAt(false, x, y)->hit);
      EXPECT_FALSE(c->CellAt(false, x, y)->hasShip);
    }
  EXPECT_EQ(c->currentTries, 0);
  EXPECT_FALSE(shown(c->shotsRow)) << "a match counts no shots";
  EXPECT_TRUE(shown(c->matchMark));
  EXPECT_FALSE(shown(c->soloMark));
}

TEST_F(BattleshipsPlay, InAMatchTheChildDragsTurnsAndMovesItsBoatsThenTheyTakeTurns) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(startMatch(*c));
  EXPECT_TRUE(narrated("Battleships_Place"));
  EXPECT_TRUE(c->hand->object().activeInHierarchy()) << "the hand drags the first boat";
  const std::size_t boats = c->playerShipsParentTransform->object().childCount();
  // Looks at the child's own sea, where x grows to the right and y downwards.
  auto shipAt = [&](int x, int y) { return c->CellAt(true, x, y)->hasShip; };

  // Called directly, since the panel with the ready button is not up until the last boat is
  // placed.
  c->CallbackFinishShipPlacement();
  EXPECT_TRUE(c->placingShips) << "ready does nothing while boats are still to place";

  // Dropped off the sea: gone, and the panel keeps it.
  drag(entryPoint(*c, 3), {{600, 60}});  // along under the sea, never over it
  // Gives a boat that was dropped and destroyed a frame to leave its parent before the children
  // are counted.
  frames(1);
  EXPECT_EQ(c->playerShipsParentTransform->object().childCount(), boats);
  EXPECT_EQ(c->totalPlayerShips, 0);
  EXPECT_EQ(entry(*c, 3)->amount, 1);

  drag(entryPoint(*c, 3), {cellPoint(*c, true, 0, 0)});
  EXPECT_EQ(c->totalPlayerShips, 1);
  // The finger holds a boat from the panel by its first cell, so a drop on (0,0) lays the boat of
  // three to the right, over columns 0 to 2.
  EXPECT_TRUE(shipAt(0, 0) && shipAt(1, 0) && shipAt(2, 0));
  EXPECT_EQ(entry(*c, 3)->amount, 0);
  EXPECT_FALSE(c->hand->object().activeInHierarchy());
  EXPECT_TRUE(narrated("Battleships_Turn"));

  // Moved down two rows, then turned by a tap.
  drag(cellPoint(*c, true, 0, 0), {cellPoint(*c, true, 0, 1), cellPoint(*c, true, 0, 2)});
  // Moving a boat must also free the cells it left, or they would block later boats and count as
  // hits.
  EXPECT_FALSE(shipAt(0, 0));
  EXPECT_TRUE(shipAt(0, 2) && shipAt(2, 2));
  // The tap is on the middle cell, but the boat turns about its first one: (0,2), (1,2), (2,2)
  // become (0,2), (0,3), (0,4).
  tap(cellPoint(*c, true, 1, 2));
  ::Battleships::Ship* three = c->CellAt(true, 0, 2)->ship.get();
  ASSERT_NE(three, nullptr);
  EXPECT_FALSE(three->horizontal);
  EXPECT_EQ(three->image->sprite, "battleships/ship_3_v");
  EXPECT_TRUE(shipAt(0, 2) && shipAt(0, 3) && shipAt(0, 4));
  EXPECT_FALSE(shipAt(1, 2));

  drag(entryPoint(*c, 2), {cellPoint(*c, true, 3, 0)});
  drag(entryPoint(*c, 2), {cellPoint(*c, true, 2, 4)});
  EXPECT_EQ(c->totalPlayerShips, 3);
  EXPECT_FALSE(shown(c->placementPanel));
  EXPECT_TRUE(shown(c->placementFinishPanel));
  EXPECT_TRUE(narrated("Battleships_Ready"));
  EXPECT_TRUE(c->hand->object().activeInHierarchy()) << "the hand taps the ready button";

  tapObject(c->placementFinishPanel->find("Button"));
  EXPECT_FALSE(c->placingShips);
  EXPECT_TRUE(c->playerTurn);
  EXPECT_TRUE(narrated("Battleships_Fire"));
  // Keld's boats are laid only once the child is ready; until then his sea is empty.
  EXPECT_EQ(static_cast<int>(cells(*c, false, true).size()), c->totalHits);

  // The child fires into open water; Keld aims, fires once at the child's sea, and hands back.
  Cell* water = cells(*c, false, false).front();
  fire(*c, water->x, water->y);
  EXPECT_FALSE(c->playerTurn);
  // Takes the last water cell because the first has just been hit, and a second tap there would
  // prove nothing. The tap lasts two frames, well inside Keld's delay of 0.1 seconds, about six
  // frames.
  Cell* again = cells(*c, false, false).back();
  fire(*c, again->x, again->y);
  EXPECT_FALSE(again->hit) << "no shot out of turn";
  ASSERT_TRUE(waitForTurn(*c));
  int fired = 0;
  for (int y = 0; y < c->size; ++y)
    for (int x = 0; x < c->size; ++x) fired += c->CellAt(true, x, y)->hit;
  EXPECT_EQ(fired, 1);
}

TEST_F(BattleshipsPlay, ABoatThatEnteredTheSeaButNeverSnappedIsNotPlaced) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(startMatch(*c));
  drag(entryPoint(*c, 3), {cellPoint(*c, true, 0, 0)});
  ASSERT_EQ(c->totalPlayerShips, 1);
  // A boat of two held by its first cell on the last column never fits there.
  drag(entryPoint(*c, 2), {cellPoint(*c, true, 4, 4), cellPoint(*c, true, 4, 2)});
  frames(1);
  EXPECT_EQ(c->totalPlayerShips, 1);
  EXPECT_EQ(entry(*c, 2)->amount, 2);
  EXPECT_EQ(c->playerShipsParentTransform->object().childCount(), 1u) << "the boat went back to the panel";
  // The cells at both ends of the first boat must still point to the same boat.
  EXPECT_EQ(c->CellAt(true, 0, 0)->ship.get(), c->CellAt(true, 2, 0)->ship.get()) << "no boat laid over the first";
  EXPECT_FALSE(c->CellAt(true, 4, 2)->hasShip);
}

TEST_F(BattleshipsPlay, TheBotWinsAloneAndInAMatchAndContinueGoesToTheMenu) {
  startGame();
  // Both games run in one session, the second loaded over the first without pressing Continue.
  for (bool match : {false, true}) {
    SCOPED_TRACE(match ? "a match" : "alone");
    Controller* c = load();
    ASSERT_NE(c, nullptr);
    auto& bot = eng::Object::create("Bot").add<::Battleships::Bot>();
    // The bot's fields are set before another frame runs, so it does not update with other
    // settings.
    bot.runsTheScene = false;
    bot.playMatch = match;
    bot.controller = *c;
    ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 6000));
    EXPECT_TRUE(c->victory);
    EXPECT_EQ(c->solo, !match);
  }
  Controller* c = controller();
  tapObject(c->endPopUp->find("Panel/Continue"));
  ASSERT_TRUE(framesUntil([&] { return activeName() == "Menu"; }, 120));
  // Two games were won, but there is one entry: only the second was left through Continue.
  EXPECT_EQ(wins, (std::vector<std::string>{"Battleships:1"}));
  for (bool flag : *profile.puzzleLock) EXPECT_FALSE(flag) << "the bonus game opens no picture";
}

TEST_F(BattleshipsPlay, InAMatchKeldProbesAroundEachHitAndHuntsAfterAMiss) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(startMatch(*c));
  // The boat of three goes first, then the two of two once its amount is 0. Starting at column 1
  // leaves water on both sides of every boat, so probes can miss as well as hit.
  for (int row : {0, 2, 4}) {
    ::Battleships::PanelShip* e = entry(*c, 3)->amount > 0 ? entry(*c, 3) : entry(*c, 2);
    drag(*game::touchPoint(e->object()), {cellPoint(*c, true, 1, row)});
  }
  tapObject(c->placementFinishPanel->find("Button"));
  ASSERT_TRUE(c->playerTurn);

  const int n = c->size;
  // A cell off the board counts as already fired at, so the prediction skips it just as it skips a
  // used cell.
  auto fired = [&](int x, int y) { return x < 0 || y < 0 || x >= n || y >= n || c->CellAt(true, x, y)->hit; };
  std::pair<int, int> lastHit{-1, -1};  // Keld's last shot that hit, when hasLastHit
  bool hasLastHit = false;
  int probes = 0;
  std::vector<Cell*> water = cells(*c, false, false);
  for (std::size_t turn = 0; turn < water.size() && !c->gameFinished; ++turn) {
    // Where Keld must fire next: the first free cell right, left, below or above his last hit.
    std::optional<std::pair<int, int>> expected;
    // Example: after a hit at (1,0) the order is (2,0), (0,0), (1,1); (1,-1) is off the board.
    // Nothing is predicted after a miss, or when all four neighbours are used.
    if (hasLastHit)
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        if (!expected && !fired(lastHit.first + dx, lastHit.second + dy)) expected = std::pair{lastHit.first + dx, lastHit.second + dy};
    // The snapshot must come before the child's shot, because Keld answers during the wait that
    // follows. Index i is column i % n, row i / n: on a board of 5, 7 is (2,1).
    std::vector<bool> before;
    for (int i = 0; i < n * n; ++i) before.push_back(fired(i % n, i / n));
    fire(*c, water[turn]->x, water[turn]->y);  // the child only ever finds open water
    // Also ends on gameFinished, since the turn need not come back after the shot that sinks the
    // last boat.
    ASSERT_TRUE(framesUntil([&] { return c->playerTurn || c->gameFinished; }, 120));
    std::optional<std::pair<int, int>> shot;
    for (int i = 0; i < n * n; ++i)
      if (!before[static_cast<std::size_t>(i)] && fired(i % n, i / n)) shot = std::pair{i % n, i / n};
    ASSERT_TRUE(shot) << "Keld fired once each turn";
    if (expected) {
      EXPECT_EQ(*shot, *expected) << "turn " << turn;
      ++probes;
    }
    const bool hit = c->CellAt(true, shot->first, shot->second)->hasShip;
    // A miss clears the memory, while a hit replaces the cell to probe around, even if that hit
    // sank the boat.
    hasLastHit = hit;
    if (hit) lastHit = *shot;
  }
  // Without this the test could pass with no prediction ever compared.
  EXPECT_GT(probes, 0) << "Keld hit at least once and probed";
  // Keld's hunting shots may or may not finish the child's boats before the open water runs out,
  // so both endings are accepted.
  if (c->gameFinished) {
    EXPECT_FALSE(c->victory) << "Keld sank every boat of the child";
    EXPECT_EQ(c->enemyHits, c->totalHits);
    EXPECT_TRUE(narrated("Battleships_Lose"));
  }
  EXPECT_TRUE(narrated("Battleships_KeldHit"));
}

}  // namespace
