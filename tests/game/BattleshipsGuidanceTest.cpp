// What guides a child who cannot read once the first steps are done: the hand that comes back
// after a quiet while to show the step waiting now, and the shots left said as they run low.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/Hand.h"
#include "tests/game/BattleshipsFixture.h"

namespace {

constexpr float kQuiet = 2;  // seconds; the shipped game waits longer
constexpr int kQuietFrames = static_cast<int>(kQuiet * 60);

class BattleshipsGuidance : public test::Battleships {
 protected:
  BattleshipsGuidance() { tuning.handQuietTime = kQuiet; }

  bool handShown(const Controller& c) const { return c.hand->object().activeInHierarchy(); }
  /// The square of a sea under the hand's fingertip, if any.
  Cell* handCell(const Controller& c, bool playerBoard) const {
    const eng::Vec3 p = c.hand->transform().position();
    for (int y = 0; y < c.size; ++y)
      for (int x = 0; x < c.size; ++x)
        if (Cell* cell = c.CellAt(playerBoard, x, y); eng::RectTransform::of(cell->object()).rect().contains({p.x, p.y}))
          return cell;
    return nullptr;
  }
  bool handOver(const Controller& c, eng::Object& o) const {
    const eng::Vec3 p = c.hand->transform().position();
    return eng::RectTransform::of(o).rect().contains({p.x, p.y});
  }
  /// The narrations said since the call log had `from` entries.
  std::vector<std::string> saidSince(std::size_t from) const {
    std::vector<std::string> out;
    for (std::size_t i = from; i < callLog.size(); ++i)
      if (callLog[i].rfind("narration:", 0) == 0 || callLog[i] == "stop:" + std::to_string(SoundNarration))
        out.push_back(callLog[i]);
    return out;
  }
};

TEST_F(BattleshipsGuidance, AloneTheHandComesBackAfterAQuietTimeAtTheFoundBoatAndGoesOnAPress) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  std::vector<Cell*> boats = cells(*c, false, true);
  // A square of a boat longer than one, so the boat is found but not sunk.
  Cell* found = nullptr;
  for (Cell* b : boats)
    if (b->ship->size > 1) found = b;
  ASSERT_NE(found, nullptr);
  fire(*c, found->x, found->y);
  ASSERT_FALSE(handShown(*c)) << "the first shot sends the hand away";

  frames(kQuietFrames - 10);
  EXPECT_FALSE(handShown(*c)) << "not before the quiet time";
  frames(20);
  ASSERT_TRUE(handShown(*c)) << "after a quiet time the hand shows the next shot";
  Cell* shown = handCell(*c, false);
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(shown->hit);
  EXPECT_EQ(shown->ship.get(), found->ship.get()) << "the rest of the boat just found";

  // Any press sends it away; a child who keeps playing never sees it.
  Cell* water = cells(*c, false, false).front();
  fire(*c, water->x, water->y);
  EXPECT_FALSE(handShown(*c));
  for (int k = 0; k < 4; ++k) {
    frames(kQuietFrames / 2);
    tap(cellPoint(*c, false, water->x, water->y));  // a square already fired at: no shot, still a touch
  }
  EXPECT_FALSE(handShown(*c));
  EXPECT_EQ(c->currentTries, 2);
  EXPECT_TRUE(framesUntil([&] { return handShown(*c); }, kQuietFrames + 10)) << "and it comes back once more";

  // Once the game is over it does not come back.
  for (Cell* b : cells(*c, false, true))
    if (!b->hit) fire(*c, b->x, b->y);
  ASSERT_TRUE(c->gameFinished);
  frames(kQuietFrames + 10);
  EXPECT_FALSE(handShown(*c));
}

TEST_F(BattleshipsGuidance, InAMatchTheHandShowsTheNextBoatThenTheGreenButtonAndWaitsOutKeldsTurn) {
  tuning.computerDelay = kQuiet + 1;  // Keld's turn outlasts the quiet time
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(startMatch(*c));
  drag(entryPoint(*c, 3), {cellPoint(*c, true, 0, 1)});
  ASSERT_EQ(c->totalPlayerShips, 1);
  ASSERT_FALSE(handShown(*c));

  frames(kQuietFrames + 10);
  ASSERT_TRUE(handShown(*c)) << "the hand drags the next boat";
  EXPECT_TRUE(handOver(*c, entry(*c, 2)->object())) << "it starts at the boats still in the panel";
  // It drags it onto free squares of the child's sea, where the boat fits.
  EXPECT_TRUE(framesUntil([&] { return handCell(*c, true) != nullptr; }, 120));
  Cell* to = handCell(*c, true);
  ASSERT_NE(to, nullptr);
  EXPECT_FALSE(to->hasShip);
  EXPECT_FALSE(c->CellAt(true, to->x + 1, to->y)->hasShip);

  // The child does as shown; the last boat brings the hand to the green button at once.
  drag(entryPoint(*c, 2), {cellPoint(*c, true, to->x, to->y)});
  EXPECT_EQ(c->totalPlayerShips, 2);
  EXPECT_FALSE(handShown(*c));
  drag(entryPoint(*c, 2), {cellPoint(*c, true, 0, 4)});
  ASSERT_EQ(c->totalPlayerShips, 3);
  ASSERT_TRUE(handShown(*c));
  tap(cellPoint(*c, true, 4, 3));  // a press on the sea, not on the button
  frames(kQuietFrames + 10);
  ASSERT_TRUE(handShown(*c)) << "the button is shown again";
  EXPECT_TRUE(handOver(*c, *c->placementFinishPanel->find("Button")));

  tapObject(c->placementFinishPanel->find("Button"));
  ASSERT_TRUE(c->playerTurn);
  EXPECT_TRUE(handShown(*c)) << "the first shot of all is still to come: the hand shows it";
  Cell* water = cells(*c, false, false).front();
  fire(*c, water->x, water->y);
  ASSERT_FALSE(c->playerTurn);
  frames(kQuietFrames + 10);
  EXPECT_FALSE(handShown(*c)) << "not while Keld aims";
  ASSERT_TRUE(waitForTurn(*c));
  frames(kQuietFrames - 10);
  EXPECT_FALSE(handShown(*c)) << "the quiet time starts when the turn comes back";
  frames(20);
  ASSERT_TRUE(handShown(*c));
  Cell* next = handCell(*c, false);
  ASSERT_NE(next, nullptr);
  EXPECT_FALSE(next->hit);
}

TEST_F(BattleshipsGuidance, AloneTheShotsLeftAreSaidAtFiveThreeAndOneAndNeverTwice) {
  tuning.soloTries = 10;
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  std::vector<Cell*> water = cells(*c, false, false);
  ASSERT_GE(water.size(), 10u);
  const std::string stop = "stop:" + std::to_string(SoundNarration);
  for (int shot = 1; shot <= 9; ++shot) {
    const int left = 10 - shot;
    SCOPED_TRACE("shots left " + std::to_string(left));
    const std::size_t from = callLog.size();
    Cell* w = water[static_cast<std::size_t>(shot - 1)];
    fire(*c, w->x, w->y);
    fire(*c, w->x, w->y);  // the same square again: no shot, nothing said
    const bool said = left == 5 || left == 3 || left == 1;
    const std::vector<std::string> expected =
        said ? std::vector<std::string>{stop, "narration:Battleships_ShotsLeft", "narration:Number" + std::to_string(left)}
             : std::vector<std::string>{};
    EXPECT_EQ(saidSince(from), expected);
  }
  const std::size_t from = callLog.size();
  fire(*c, water[9]->x, water[9]->y);
  EXPECT_TRUE(c->gameFinished);
  const std::vector<std::string> atEnd = saidSince(from);
  ASSERT_GE(atEnd.size(), 2u);
  EXPECT_EQ(atEnd[1], "narration:Battleships_Lose");
  for (const std::string& s : atEnd) EXPECT_EQ(s.find("Number"), std::string::npos) << "no count at the end: " << s;
}

TEST_F(BattleshipsGuidance, AloneTheCountFollowsTheSunkBoatWithoutCuttingIt) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  // A boat of two to sink with the shot that leaves five.
  std::vector<Cell*> boats = cells(*c, false, true), water = cells(*c, false, false);
  const ::Battleships::Ship* two = nullptr;
  for (Cell* b : boats)
    if (b->ship->size == 2) two = b->ship.get();
  ASSERT_NE(two, nullptr);
  std::vector<Cell*> twoCells;
  for (Cell* b : boats)
    if (b->ship.get() == two) twoCells.push_back(b);
  ASSERT_EQ(twoCells.size(), 2u);
  const int misses = c->soloTries - 5 - 2;
  ASSERT_LE(misses, static_cast<int>(water.size()));
  for (int k = 0; k < misses; ++k) fire(*c, water[static_cast<std::size_t>(k)]->x, water[static_cast<std::size_t>(k)]->y);
  fire(*c, twoCells[0]->x, twoCells[0]->y);
  const std::size_t from = callLog.size();
  fire(*c, twoCells[1]->x, twoCells[1]->y);
  ASSERT_EQ(c->soloTries - c->currentTries, 5);
  const std::string stop = "stop:" + std::to_string(SoundNarration);
  EXPECT_EQ(saidSince(from), (std::vector<std::string>{stop, "narration:Battleships_Sunk", "narration:Battleships_ShotsLeft",
                                                       "narration:Number5"}));
}

}  // namespace
