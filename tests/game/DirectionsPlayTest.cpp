// The arrows scene played in the headless engine: arrows carried and tapped onto the slots, the
// road drawn on the map, the truck driving, bumping and delivering, the tutorial hand, and the
// faults mended in the map draw, the building pictures and the shop's burst.
#include "audio/ManagerSoundSource.h"
#include "components/Hand.h"
#include "engine/core/Log.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "tests/game/DirectionsFixture.h"

namespace {

using ::Directions::ArrowType;
using ::Directions::Controller;
using DirectionsPlay = test::Directions;
constexpr ArrowType U = ArrowType::UpArrow, R = ArrowType::RightArrow, D = ArrowType::DownArrow, L = ArrowType::LeftArrow,
                    N = ArrowType::NoneArrow;

// The teaching map, rows from the top: the truck starts at cell 12 (column 0 of row 2) and the
// shop is five cells to its right, at cell 17; above cell 14 stands a building.
//   # . # # . #
//   S . . . . F
//   . # . # . #
//   # . . . # #

TEST_F(DirectionsPlay, AnArrowLetGoOverAnySlotGoesIntoTheNextFreeOneAndElsewhereItIsDropped) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->currMapIndex, 0);
  drag(paletteAt(R), slotAt(6));  // over slot 6, but slot 0 is the next free one
  EXPECT_EQ(slots(*c), (std::vector<ArrowType>{R, N, N, N, N, N, N, N}));
  EXPECT_EQ(count("effect:ArrowPlace"), 1);
  EXPECT_TRUE(find("Slots/Slot 0/Arrow")->get<eng::SpriteRenderer>()->enabled());
  drag(paletteAt(U), cellAt(*c, 3));  // let go over the map: dropped
  EXPECT_EQ(c->arrowsActive, 1);
  EXPECT_FALSE(find("DraggingArrow")->get<eng::SpriteRenderer>()->enabled());
  tap(paletteAt(D));  // a tap places it at once
  EXPECT_EQ(slots(*c), (std::vector<ArrowType>{R, D, N, N, N, N, N, N}));
  // The down arrow is the right arrow turned a quarter and mirrored.
  EXPECT_FLOAT_EQ(find("Slots/Slot 1/Arrow")->transform().localRotation(), 90);
  EXPECT_TRUE(find("Slots/Slot 1/Arrow")->get<eng::SpriteRenderer>()->flipX);

  // Pressing any filled slot picks up the last arrow: carried away it is gone, put back it stays.
  drag(slotAt(0), cellAt(*c, 3));
  EXPECT_EQ(slots(*c), (std::vector<ArrowType>{R, N, N, N, N, N, N, N}));
  tap(slotAt(0));
  EXPECT_EQ(slots(*c), (std::vector<ArrowType>{R, N, N, N, N, N, N, N}));
  drag(slotAt(3), slotAt(3));  // an empty slot ignores presses
  EXPECT_EQ(c->arrowsActive, 1);
}

TEST_F(DirectionsPlay, TheRoadGrowsWithTheArrowsAndStopsAtABuildingTheEdgeOrTheShop) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  tapArrows({R, R});
  frames(1);
  EXPECT_EQ(wayPieces(*c), 2);
  EXPECT_EQ(c->nextCell, 14);
  tapArrows({U, R});  // up runs into the building: no piece for it and none after it
  frames(1);
  EXPECT_EQ(wayPieces(*c), 2);
  EXPECT_TRUE(c->badWay);
  tap(slotAt(0));  // the last arrow picked up and put back: the road is drawn again the same
  drag(slotAt(0), cellAt(*c, 3));  // the right arrow after the building goes
  drag(slotAt(0), cellAt(*c, 3));  // and the up arrow: the road goes on again
  tapArrows({R, R, R, R});
  frames(1);
  EXPECT_FALSE(c->badWay);
  EXPECT_EQ(wayPieces(*c), 5);  // five pieces to the shop; the sixth arrow draws nothing past it
  EXPECT_EQ(c->nextCell, 17);
}

TEST_F(DirectionsPlay, TheTruckDrivesOneCellPerArrowAndStopsAtTheShopWithArrowsLeft) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  tapArrows({R, R, R, R, R, R, R});
  tap(screenOf(*c->checkButt));
  EXPECT_TRUE(c->isChecking);
  EXPECT_TRUE(c->mss);  // the engine's hum plays while it drives
  EXPECT_EQ(count("effect:TruckStart"), 1);
  frames(20);
  EXPECT_GT(truckAt(*c).x, cellCentre(*c, 12).x);
  EXPECT_LT(truckAt(*c).x, cellCentre(*c, 13).x);
  tap(paletteAt(U));  // arrows can't change while the truck drives
  EXPECT_EQ(c->arrowsActive, 7);
  ASSERT_TRUE(framesUntil([&] { return c->contLevels == 1; }, 60 * 5));
  EXPECT_NEAR(eng::Vec2::distance(truckAt(*c), cellCentre(*c, 17)), 0, 1e-3f);
  EXPECT_FALSE(c->mss);
  EXPECT_EQ(count("effect:TruckHorn"), 1);
  EXPECT_EQ(count("starsAt:100"), 1);
  EXPECT_EQ(count("effect:ScorePoints"), 1);
  // Half a second later the next map, with empty slots and no road.
  ASSERT_TRUE(framesUntil([&] { return c->currMapIndex != 0; }, 60));
  EXPECT_EQ(c->arrowsActive, 0);
  EXPECT_EQ(slots(*c), std::vector<ArrowType>(8, N));
  frames(1);
  EXPECT_EQ(wayPieces(*c), 0);
  EXPECT_NEAR(eng::Vec2::distance(truckAt(*c), cellCentre(*c, c->startCell)), 0, 1e-3f);
}

TEST_F(DirectionsPlay, ACrashBumpsTheTruckAndTakesAwayTheArrowsFromTheFailingOneOn) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  tapArrows({R, R, U, R, R});
  ASSERT_TRUE(goAndWait(*c));
  EXPECT_EQ(platform->vibrations(), 1);
  EXPECT_EQ(count("flash"), 1);  // the root's wrong-answer flash and comfort line
  EXPECT_EQ(slots(*c), (std::vector<ArrowType>{R, R, N, N, N, N, N, N}));
  EXPECT_NEAR(eng::Vec2::distance(truckAt(*c), cellCentre(*c, 14)), 0, 1e-3f);  // bumped and back
  frames(1);
  EXPECT_EQ(wayPieces(*c), 2);
  EXPECT_EQ(c->contLevels, 0);

  // The first arrow off the map: refused at once, the truck stays, nothing is taken away.
  tap(slotAt(0));
  drag(slotAt(0), cellAt(*c, 3));
  drag(slotAt(0), cellAt(*c, 3));
  tapArrows({L, R});
  tap(screenOf(*c->checkButt));
  EXPECT_FALSE(c->isChecking);
  EXPECT_EQ(platform->vibrations(), 2);
  EXPECT_EQ(count("flash"), 2);
  EXPECT_EQ(c->arrowsActive, 2);
  frames(30);
  EXPECT_NEAR(eng::Vec2::distance(truckAt(*c), cellCentre(*c, 12)), 0, 1e-3f);
}

TEST_F(DirectionsPlay, RunningOutOfArrowsStopsTheTruckWithoutABumpOrAWrongAnswer) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  tapArrows({R, R});
  ASSERT_TRUE(goAndWait(*c));
  EXPECT_EQ(platform->vibrations(), 0);
  EXPECT_EQ(count("flash"), 0);
  EXPECT_EQ(count("narration:Directions_NotThere"), 1);
  EXPECT_EQ(c->arrowsActive, 2);
  EXPECT_NEAR(eng::Vec2::distance(truckAt(*c), cellCentre(*c, 14)), 0, 1e-3f);
  // Two more arrows and go again: the truck starts over from the start cell.
  tapArrows({R, R, R});
  ASSERT_TRUE(goAndWait(*c));
  EXPECT_EQ(c->contLevels, 1);
}

TEST_F(DirectionsPlay, EightArrowsThatMissTheShopStopTheTruckAndAreKept) {
  // A map whose shop lies beyond the eight arrows' reach when they wander: up and down in turn.
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  tapArrows({R, L, R, L, R, L, R, L});
  tap(paletteAt(R));  // a ninth arrow finds no slot
  EXPECT_EQ(c->arrowsActive, 8);
  ASSERT_TRUE(goAndWait(*c));
  EXPECT_EQ(c->arrowsActive, 8);
  EXPECT_EQ(count("flash"), 0);
  EXPECT_TRUE(eng::log::contains("Max Arrows, Cant continue"));
  EXPECT_NEAR(eng::Vec2::distance(truckAt(*c), cellCentre(*c, 12)), 0, 1e-3f);
}

TEST_F(DirectionsPlay, TheHandDragsToTheFifthSlotThenTapsGoAtTheFifthArrowAndLeavesAtTheStart) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  eng::Object* hand = c->hand.get();
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(hand->activeSelf());
  const eng::Vec2 slot4 = find("Slots/Slot 4")->transform().position().xy();
  const eng::Vec2 right = find("Palette/Right")->transform().position().xy();
  EXPECT_NEAR(eng::Vec2::distance(hand->transform().position().xy(), right), 0, 1e-3f);  // the first arrow of the way
  frames(60 * 3 + 5);  // pressed after one second, dragged for two
  EXPECT_NEAR(eng::Vec2::distance(hand->transform().position().xy(), slot4), 0, 0.05f);
  tapArrows({R, R, R, R});
  frames(120);
  EXPECT_GT(eng::Vec2::distance(hand->transform().position().xy(), c->checkButt->transform().position().xy()), 0.5f);
  tapArrows({R});
  frames(90);
  EXPECT_NEAR(eng::Vec2::distance(hand->transform().position().xy(), c->checkButt->transform().position().xy()), 0, 1e-3f);
  tap(screenOf(*c->checkButt));
  frames(1);
  EXPECT_FALSE(c->hand);
}

TEST_F(DirectionsPlay, EveryMapsShopBurstsEvenWhenTheTruckArrivesBeforeTheShopsHopEnds) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  // A hop far longer than the last half cell: the truck stops first and the hop is cut short.
  c->shopBuild->get<::Directions::FinishMap>()->publicDist = {0, 4, 0};
  for (int map = 0; map < 3; ++map) {
    SCOPED_TRACE("map " + std::to_string(map));
    ASSERT_TRUE(framesUntil([&] { return !c->Busy(); }, 120));
    tapArrows(::Directions::shortestRoute(c->currMap));
    ASSERT_TRUE(goAndWait(*c));
    EXPECT_EQ(c->contLevels, map + 1);
    EXPECT_EQ(count("starsAt:100"), map + 1);
  }
}

TEST_F(DirectionsPlay, WithOneMapTheNextMapIsThatMapAgain) {
  maps.resize(1);
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  for (int map = 0; map < 2; ++map) {
    tapArrows({R, R, R, R, R});
    ASSERT_TRUE(goAndWait(*c));
    EXPECT_EQ(c->contLevels, map + 1);
    EXPECT_EQ(c->currMapIndex, 0);
    EXPECT_EQ(c->arrowsActive, 0);
  }
  EXPECT_TRUE(eng::log::contains("Directions: only one map to play; it comes again"));
}

TEST_F(DirectionsPlay, GetBuildingSpriteNeverLoopsOrRunsPastItsListWithTooFewPictures) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  struct Case {
    int pictures, calls;
  };
  for (Case k : {Case{3, 12}, Case{12, 11}, Case{10, 10}}) {
    SCOPED_TRACE(std::to_string(k.pictures) + " pictures, " + std::to_string(k.calls) + " calls");
    std::vector<std::string> pictures;
    for (int i = 0; i < k.pictures; ++i) pictures.push_back("p" + std::to_string(i));
    c->buildingsIndex.fill(k.pictures);
    c->buildCount = 0;
    std::vector<std::string> drawn;
    for (int i = 0; i < k.calls; ++i) drawn.push_back(c->GetBuildingSprite(pictures));
    EXPECT_LE(c->buildCount, static_cast<int>(c->buildingsIndex.size()));
    // All different while there are pictures to spare.
    const std::size_t distinct = std::min<std::size_t>(static_cast<std::size_t>(k.pictures), drawn.size());
    std::vector<std::string> first(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(distinct));
    std::sort(first.begin(), first.end());
    EXPECT_EQ(std::unique(first.begin(), first.end()), first.end());
  }
}

TEST_F(DirectionsPlay, AGameIsFiveMapsThenThePopUpAndNoMapRepeatsWithinIt) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  std::vector<int> played;
  while (!c->gameFinished && played.size() < 6) {
    ASSERT_TRUE(framesUntil([&] { return !c->Busy() || c->gameFinished; }, 120));
    played.push_back(c->currMapIndex);
    tapArrows(::Directions::shortestRoute(c->currMap));
    ASSERT_TRUE(goAndWait(*c));
  }
  ASSERT_EQ(played.size(), 5u);
  EXPECT_EQ(played.front(), 0);
  std::vector<int> sorted = played;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_EQ(count("stars:300"), 1);
  EXPECT_TRUE((*profile.puzzleLock)[14]);
  const int placed = c->arrowsActive;
  tap(paletteAt(R));  // nothing more to play
  EXPECT_EQ(c->arrowsActive, placed);
}

TEST_F(DirectionsPlay, TwoSeedsDrawTheMapsInDifferentOrdersAndOneSeedAlwaysTheSame) {
  startGame();
  auto drawsWith = [&](unsigned seed) {
    engine->random().setSeed(seed);
    ManagerScenes::LoadScene(7);
    frames(2);
    std::vector<int> order;
    for (int i = 0; i < 6; ++i) order.push_back(controller()->NextMapIndex());
    return order;
  };
  const std::vector<int> three = drawsWith(3);
  EXPECT_NE(drawsWith(8), three);
  EXPECT_EQ(drawsWith(3), three);
}

TEST_F(DirectionsPlay, TheSceneIsRefusedWithOneLineWhenNoMapIsPlayable) {
  maps.clear();
  EXPECT_EQ(openGame(false), nullptr);
  EXPECT_TRUE(eng::log::contains("Directions: the scene is refused: levels/Directions holds no playable map"));
  EXPECT_EQ(count("narration:Directions_Transition"), 0);
}

}  // namespace
