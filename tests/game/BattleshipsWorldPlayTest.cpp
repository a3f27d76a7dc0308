// The coordinates grid played in the headless engine through the pointer: the first
// coordinate shown, said and lit, right and wrong taps, a finger lifted elsewhere, the
// burning houses, the end, the second cell of a larger building, and the faults that were
// mended.
#include <algorithm>
#include <cmath>

#include "components/Hand.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/TouchPoint.h"
#include "games/BattleshipsWorld/Coordinates.h"
#include "games/BattleshipsWorld/TransitionRain.h"
#include "presentation/CharacterLooks.h"
#include "presentation/ManagerPalette.h"
#include "tests/game/BattleshipsWorldFixture.h"

namespace {

using BattleshipsWorldPlay = test::BattleshipsWorld;
using Controller = ::BattleshipsWorld::ControllerWorld;
using ::BattleshipsWorld::Coordinates;
using ::BattleshipsWorld::Piece;

// Alpha is left out, so how opaque a tab is has no say in the match. The other three channels must
// be exactly equal, which suits colours assigned whole but not ones reached by blending.
bool sameHue(eng::Color a, eng::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The min keeps the start iterator inside the vector: with two entries and n = 3 both come back,
// and the caller's comparison then fails on a short list instead of reading before the beginning.
std::vector<std::string> lastOf(const std::vector<std::string>& v, std::size_t n) {
  return std::vector<std::string>(v.end() - static_cast<std::ptrdiff_t>(std::min(n, v.size())), v.end());
}

TEST_F(BattleshipsWorldPlay, TheFirstCoordinateIsShownSaidAndLitWithTheHandOnItsBuilding) {
  // Set before open(), because the game says the instruction by itself while opening, as the pad
  // pops in.
  narrationLengths["BattleshipsWorld_Instruction"] = 3.5f;
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->firstPlacements.size(), 8u);
  // The pad lists the occupied cells in reading order, three at a time.
  const auto& first = c->settedPossitions[0];
  // Reading order means a smaller row, or the same row and a smaller column. If the first
  // coordinate is column 3, row 1, then all of row 0 and columns 0 to 2 of row 1 must hold id 0.
  // The grid is indexed row first.
  for (int y = 0; y < c->firstIds.rows; ++y)
    for (int x = 0; x < c->firstIds.columns; ++x)
      if (c->firstIds.at(y, x) != 0 && (y < first.y || (y == first.y && x < first.x))) ADD_FAILURE() << "an earlier cell is occupied";
  EXPECT_EQ(pad(*c), c->CoordinateText(first.x, first.y));
  EXPECT_EQ(c->piecesPanel->coordinate2->text, c->CoordinateText(c->settedPossitions[1].x, c->settedPossitions[1].y));
  // Built by hand rather than with CoordinateText, so an error in that method cannot sit on both
  // sides of the comparison. Column 2, row 3 must read "C 4": letters count from A, rows are shown
  // from 1.
  const std::string letter(1, static_cast<char>('A' + first.x));
  EXPECT_EQ(pad(*c), letter + " " + std::to_string(first.y + 1));
  // Just the tail of the log is compared, so narration from before the instruction does not
  // matter. The order counts: instruction, then letter, then number.
  EXPECT_EQ(lastOf(calls("narration:"), 3),
            (std::vector<std::string>{"narration:BattleshipsWorld_Instruction", "narration:Letter_" + letter,
                                      "narration:Number" + std::to_string(first.y + 1)}));
  EXPECT_EQ(count("narration:BattleshipsWorld_Instruction"), 1) << "said once, by the game as the pad pops in";
  EXPECT_EQ(heli(*c), "talk") << "Heli says it";
  // The column and the row asked for are lit, cells and tabs.
  const ::BattleshipsWorld::Board& board = *c->firstBoard;
  // Row 0 of the asked column need not be the asked cell, so it proves the whole column is lit.
  // The next check takes a column other than the asked one, where only the row can have lit the
  // cell.
  EXPECT_EQ(board.cellAt(first.x, 0)->get<eng::SpriteRenderer>()->sprite, board.cellLitSprite);
  EXPECT_EQ(board.cellAt(first.x == 0 ? 1 : 0, first.y)->get<eng::SpriteRenderer>()->sprite, board.cellLitSprite);
  // Steps to a cell sharing neither column nor row with the first one. On the 8 by 6 board, column
  // 6, row 5 gives (6 + 3) % 8 = 1 and (5 + 2) % 6 = 1. A board of 3 columns or 2 rows would wrap
  // back onto the lit ones.
  const int away = (first.x + 3) % c->firstIds.columns, awayRow = (first.y + 2) % c->firstIds.rows;
  EXPECT_EQ(board.cellAt(away, awayRow)->get<eng::SpriteRenderer>()->sprite, board.cellSprite);
  const eng::Color lit = characterLook(Characters::Heli).main;
  EXPECT_TRUE(sameHue(board.coordinatesHorizontal->tabs[static_cast<std::size_t>(first.x)]->color, lit));
  EXPECT_TRUE(sameHue(board.coordinatesVertical->tabs[static_cast<std::size_t>(first.y)]->color, lit));
  EXPECT_TRUE(sameHue(board.coordinatesHorizontal->tabs[static_cast<std::size_t>(away)]->color, eng::Color::white()));
  // Nothing shows yet; the hand points at the first building.
  EXPECT_EQ(shown(*c), 0);
  ASSERT_TRUE(c->hand);
  EXPECT_TRUE(c->hand->object().activeInHierarchy());
  // A second and a half at 60 frames a second, for the hand to get to its place before its
  // position is measured.
  frames(90);
  // Ids in the grid count from 1 because 0 marks an empty cell, so id n belongs to
  // firstPlacements[n - 1]. The same subtraction recurs wherever a cell is turned into its
  // building.
  const eng::Vec3 building = c->firstPlacements[static_cast<std::size_t>(c->firstIds.at(first.y, first.x) - 1)].buildingObject->transform().position();
  EXPECT_LT(eng::Vec2::distance(c->hand->transform().position().xy(), building.xy()), 0.6f);
  // A tap on the pad says the coordinate again.
  callLog.clear();
  const std::optional<eng::Vec2> padAt = game::touchPoint(c->piecesPanel->object());
  ASSERT_TRUE(padAt);
  // Press and release each get a frame of their own, so the game sees the finger go down before it
  // sees it lifted.
  engine->input().press(*padAt);
  frames(1);
  engine->input().release(*padAt);
  frames(1);
  // The log was cleared before the tap and is compared whole: the instruction must not come back
  // with the coordinate, and the tap must not be judged as an answer, hence no effect sound
  // either.
  EXPECT_EQ(calls("narration:"), (std::vector<std::string>{"narration:Letter_" + letter, "narration:Number" + std::to_string(first.y + 1)}));
  EXPECT_TRUE(calls("effect:").empty());
}

TEST_F(BattleshipsWorldPlay, ARightTapRevealsTheBuildingWithACheerAndMovesThePadOn) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  // A copy, not a reference: the right tap takes this entry off the front of the list, and the
  // cell is still needed afterwards to look up its building.
  const auto first = c->settedPossitions[0];
  const std::string second = c->piecesPanel->coordinate2->text;
  callLog.clear();
  tapTarget(*c);
  EXPECT_EQ(shown(*c), 1);
  const auto& p = c->firstPlacements[static_cast<std::size_t>(c->firstIds.at(first.y, first.x) - 1)];
  EXPECT_TRUE(p.script->Visible());
  // hits counts down the cells of a building still to be found, so a house of one cell is at 0
  // after its only find. The two-cell hall further down passes through 1.
  EXPECT_EQ(p.hits, 0);
  EXPECT_EQ(count("effect:ScorePoints"), 1);
  EXPECT_EQ(count("starsAt:40"), 1);
  EXPECT_EQ(heli(*c), "ok");
  EXPECT_FALSE(c->hand->object().activeInHierarchy()) << "the hand goes at the first find";
  EXPECT_EQ(c->buildCount, 1);
  EXPECT_EQ(pad(*c), second);
  // Read again after the tap, since the front of the list is now the coordinate that the pad and
  // the narration have moved on to.
  const auto next = c->settedPossitions[0];
  EXPECT_EQ(lastOf(calls("narration:"), 2), (std::vector<std::string>{"narration:Letter_" + std::string(1, static_cast<char>('A' + next.x)),
                                                                       "narration:Number" + std::to_string(next.y + 1)}));
  EXPECT_EQ(count("stop:4"), 1) << "the new coordinate cuts the old one short";
  EXPECT_EQ(count("flash"), 0);
}

TEST_F(BattleshipsWorldPlay, AWrongTapGetsTheGentleCueAndTheSameCoordinateAgain) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  const std::string asked = pad(*c);
  callLog.clear();
  const auto [x, y] = emptyCell(*c);
  tap(*c, x, y);
  EXPECT_EQ(count("effect:DuckError"), 1);
  EXPECT_EQ(count("flash"), 1);
  EXPECT_EQ(heli(*c), "wrong");
  EXPECT_EQ(pad(*c), asked);
  EXPECT_EQ(shown(*c), 0);
  // Two entries are the letter and the number; a third would mean the instruction was repeated as
  // well.
  EXPECT_EQ(calls("narration:").size(), 2u) << "the coordinate is said again";
  // A cell with a building that is not the one asked for is wrong too, and reveals nothing.
  const auto other = c->settedPossitions[1];
  tap(*c, other.x, other.y);
  // The log is not cleared between the two taps, so this is the total of both wrong answers, not
  // two cues for the second one.
  EXPECT_EQ(count("effect:DuckError"), 2);
  EXPECT_EQ(shown(*c), 0);
  // A wrong tap takes nothing off the list: all eight coordinates are still to be asked for.
  EXPECT_EQ(c->settedPossitions.size(), 8u);
}

TEST_F(BattleshipsWorldPlay, AfterThreeWrongTapsTheHandShowsTheCellAgain) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  // The opening hand stays up until the first find. Without this tap the hand would be active
  // already, and its return after three misses could not be told apart.
  tapTarget(*c);  // the hand of the first find goes
  ASSERT_FALSE(c->hand->object().activeSelf());
  const auto [x, y] = emptyCell(*c);
  tap(*c, x, y);
  tap(*c, x, y);
  EXPECT_FALSE(c->hand->object().activeSelf()) << "two misses are only scolded gently";
  tap(*c, x, y);
  ASSERT_TRUE(c->hand->object().activeSelf());
  frames(90);
  // p_x_0 and p_y_0 hold the cell being asked for. The returning hand is measured against that
  // cell, while the opening hand was measured against its building.
  const eng::Vec3 target = c->firstBoard->GetCellPosition(c->p_x_0, c->p_y_0);
  EXPECT_LT(eng::Vec2::distance(c->hand->transform().position().xy(), target.xy()), 0.6f);
  tapTarget(*c);
  EXPECT_FALSE(c->hand->object().activeSelf()) << "gone once the cell is found";
  // Two misses follow the three from before the find. A count carried over would stand at 4 and 5
  // and bring the hand back, so its absence shows that a find resets the count.
  tap(*c, x, y);
  tap(*c, x, y);
  EXPECT_FALSE(c->hand->object().activeSelf()) << "the count starts again for each coordinate";
}

TEST_F(BattleshipsWorldPlay, AFingerLiftedOverAnotherCellTapsNothing) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  callLog.clear();
  const auto [ex, ey] = emptyCell(*c);
  // With five arguments the finger goes down on the first cell and lifts over the second. Both
  // directions are tried, because judging by the press alone or by the lift alone would each let
  // one of them through.
  tap(*c, c->p_x_0, c->p_y_0, ex, ey);  // pressed on the right cell, lifted on another
  tap(*c, ex, ey, c->p_x_0, c->p_y_0);  // and the other way round
  EXPECT_EQ(shown(*c), 0);
  EXPECT_TRUE(calls("effect:").empty());
  // Silence matters as much as the missing effects: a wrong answer would have said the coordinate
  // again.
  EXPECT_TRUE(calls("narration:").empty());
  tapTarget(*c);
  EXPECT_EQ(shown(*c), 1) << "a plain tap still counts";
}

TEST_F(BattleshipsWorldPlay, AfterFiveFindsTheRestAreFoundBurningAndTheGameEndsTwoSecondsAfterTheLast) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  // iterations is the number of finds before houses start to burn. The expected pattern below,
  // five false and three true, rests on this value and on the eight placements.
  ASSERT_EQ(c->iterations, 5);
  std::vector<bool> burning;
  std::string lastAsked;
  while (!c->settedPossitions.empty()) {
    // Cell and pad text are both taken before the tap, which moves the list and the pad on to the
    // next coordinate. After the loop lastAsked therefore holds the eighth one.
    const auto cell = c->settedPossitions[0];
    lastAsked = pad(*c);
    tapTarget(*c);
    const auto& p = c->firstPlacements[static_cast<std::size_t>(c->firstIds.at(cell.y, cell.x) - 1)];
    ASSERT_TRUE(p.script->Visible()) << lastAsked;
    burning.push_back(p.script->sprite->sprite == c->fireBuilding);
    EXPECT_EQ(p.buildingObject->find("Fire(Clone)") != nullptr, burning.back()) << "flames on the burning ones only";
  }
  EXPECT_EQ(burning, (std::vector<bool>{false, false, false, false, false, true, true, true}));
  // One crackle for each of the three burning houses, while the fire narration is said once and
  // the score sound still comes for all eight finds.
  EXPECT_EQ(count("effect:SparkCrackle"), 3);
  EXPECT_EQ(count("narration:BattleshipsWorld_Fire"), 1) << "Heli says it at the first burning house";
  EXPECT_EQ(count("effect:ScorePoints"), 8);
  // The pad keeps the last coordinate until the end.
  EXPECT_EQ(pad(*c), lastAsked);
  EXPECT_FALSE(c->gameFinished);
  // The two checks bracket the delay of two seconds: 60 frames are one second, and 70 more make
  // 130, about 2.2 seconds. The frames spent inside the last tap come on top, which is why the
  // first check stays well short of 120.
  frames(60);
  EXPECT_FALSE(c->gameFinished) << "two seconds after the last find";
  frames(70);
  EXPECT_TRUE(c->gameFinished);
  EXPECT_TRUE(c->victory);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_TRUE((*profile.puzzleLock)[32]) << "the first jigsaw flag of game 16";
}

TEST_F(BattleshipsWorldPlay, TapsAfterCompletionAreNotJudged) {
  // The pad still shows the last coordinate for two seconds: tapping it again must neither
  // cheer nor scold, nor count a hit twice.
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  while (!c->settedPossitions.empty()) tapTarget(*c);
  // With the list empty these two still hold the last cell asked for, the one place where a late
  // tap could be taken for a second right answer.
  const int x = c->p_x_0, y = c->p_y_0;
  const int hits = c->firstPlacements[static_cast<std::size_t>(c->firstIds.at(y, x) - 1)].hits;
  callLog.clear();
  tap(*c, x, y);
  const auto [ex, ey] = emptyCell(*c);
  tap(*c, ex, ey);
  EXPECT_TRUE(calls("effect:").empty());
  EXPECT_EQ(count("flash"), 0);
  EXPECT_EQ(c->firstPlacements[static_cast<std::size_t>(c->firstIds.at(y, x) - 1)].hits, hits);
  // The ignored taps must not hold up the ending either; 180 frames leave a second beyond the
  // usual two.
  EXPECT_TRUE(framesUntil([&] { return c->gameFinished; }, 180));
}

TEST_F(BattleshipsWorldPlay, ASecondCellOfAFoundBuildingGivesTheCueYetUsesUpItsCoordinate) {
  // One hall, two cells wide and one high. It fills two cells and so yields two coordinates for a
  // single placement. The content has to be replaced before open(), which places the town from it.
  content.buildings = {Piece{"hall", {2, 1}, "battleshipsworld/building_school", 1}};
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->settedPossitions.size(), 2u);
  // A reference on purpose, so that hits can be followed from 1 to 0 across both taps.
  const auto& hall = c->firstPlacements[0];
  EXPECT_EQ(c->settedPossitions[1].x, c->settedPossitions[0].x + 1);
  tapTarget(*c);
  EXPECT_TRUE(hall.script->Visible());
  EXPECT_EQ(hall.hits, 1);
  callLog.clear();
  // This asks for the hall's other cell. The building is already visible, so the child hears the
  // wrong cue, yet hits drops and the coordinate is used up. An ordinary wrong tap would leave the
  // list as it was, and here the game could then never finish.
  tapTarget(*c);
  EXPECT_EQ(count("effect:DuckError"), 1);
  EXPECT_EQ(count("effect:ScorePoints"), 0);
  EXPECT_EQ(hall.hits, 0);
  EXPECT_TRUE(c->settedPossitions.empty());
  EXPECT_TRUE(framesUntil([&] { return c->gameFinished; }, 180)) << "and with it the game is won";
}

TEST_F(BattleshipsWorldPlay, NothingPlacedIsPlacedAgainAndNeverLeavesAGameThatCannotEnd) {
  // A town that can never be hidden (here a building as wide as no board): the placement is
  // tried again a few times, then the game ends instead of waiting for a tap that cannot come.
  content.buildings = {Piece{"giant", {30, 1}, "battleshipsworld/building_house", 1}};
  // Play is pressed by hand instead of letting open() go on to a finished town, since none will
  // ever stand here.
  Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(pressPlayAndWait(*c));
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 180));
  EXPECT_FALSE(c->victory);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  int again = 0, broke = 0;
  for (const auto& l : eng::log::lines()) {
    again += l.text.find("placing again") != std::string::npos;
    broke += l.text == "Set Board Placements broke" || l.text.find("Set Board Placements broke") != std::string::npos;
  }
  // The first attempt is not a retry: each retry logs one "placing again", and every attempt, the
  // first included, logs that it broke. Hence one more of the latter.
  EXPECT_EQ(again, Controller::kPlaceAgain);
  EXPECT_EQ(broke, Controller::kPlaceAgain + 1);
}

TEST_F(BattleshipsWorldPlay, ABlockingBuildingStopsThePlacementAndTheGameAsksOnlyForWhatWasPlaced) {
  // A wall as tall as the board can never keep a way across: after it fails no later building
  // is placed, and the game plays with the ones before it.
  content.tuning.boardSize = {10, 10};
  // The order of the list is what is tested: two houses before the wall and a barn after it. The
  // barn's single cell would easily fit, so its absence shows that the placement stopped at the
  // wall rather than skipping it.
  content.buildings = {Piece{"house", {1, 1}, "battleshipsworld/building_house", 2},
                       Piece{"wall", {1, 10}, "battleshipsworld/building_flats", 1},
                       Piece{"barn", {1, 1}, "battleshipsworld/building_barn", 1}};
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->firstPlacements.size(), 2u);
  EXPECT_EQ(c->settedPossitions.size(), 2u);
  for (const auto& p : c->firstPlacements) EXPECT_EQ(p.piece.name, "house");
  while (!c->settedPossitions.empty()) tapTarget(*c);
  EXPECT_TRUE(framesUntil([&] { return c->gameFinished; }, 180));
}

TEST_F(BattleshipsWorldPlay, ParsingACoordinateGuardsAgainstBlankAndEmptyText) {
  // The pad's spare lines read " "; a coordinate is read back only when it names a column and a
  // whole row number, two digits read in full.
  Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  struct Case {
    const char* text;
    bool reads;
    int x, y;
  };
  // "C 4" gives column 2, row 3, both counted from 0. "J 10" gives row 9, where reading one digit
  // would give row 0. "T" is the last of twenty columns, so "Z" is refused, as are row 0 and
  // anything trailing the number.
  const Case cases[] = {{"", false, 0, 0},    {" ", false, 0, 0},     {"C", false, 0, 0},  {"C ", false, 0, 0},
                        {"Z 4", false, 0, 0}, {"C x", false, 0, 0},   {"C 0", false, 0, 0}, {"C 4", true, 2, 3},
                        {"J 10", true, 9, 9}, {"T 10", true, 19, 9}, {"C 4x", false, 0, 0}};
  for (const Case& k : cases) {
    int x = -1, y = -1;
    EXPECT_EQ(c->ParseCoordinate(k.text, x, y), k.reads) << "'" << k.text << "'";
    if (k.reads) {
      EXPECT_EQ((std::pair{x, y}), (std::pair{k.x, k.y})) << k.text;
    }
  }
}

TEST_F(BattleshipsWorldPlay, RowsAreNamedWithNumbersByDefault) {
  // The rows are heard as "one" to "ten": their labels must say 1 to 10, not letters.
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  const Coordinates& rows = *c->firstBoard->coordinatesVertical;
  ASSERT_EQ(rows.textMesh.size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(rows.textMesh[k]->text, std::to_string(k + 1));
  const Coordinates& columns = *c->firstBoard->coordinatesHorizontal;
  ASSERT_EQ(columns.textMesh.size(), 8u);
  EXPECT_EQ(columns.textMesh[0]->text, "A");
  EXPECT_EQ(columns.textMesh[7]->text, "H");
  // The default chain names ten rows, enough for the tallest grid; the board in this test has six
  // and shows just the first six names.
  EXPECT_EQ(::BattleshipsWorld::Board{}.chainVertical, "1 2 3 4 5 6 7 8 9 10");
}

TEST_F(BattleshipsWorldPlay, TheLabelsFadeInOneAfterAnotherAndASecondInitOnlyReplaysTheFades) {
  Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(pressPlayAndWait(*c));
  ASSERT_TRUE(framesUntil([&] { return c->firstBoard->coordinatesHorizontal->inited; }, 120));
  Coordinates& columns = *c->firstBoard->coordinatesHorizontal;
  auto alpha = [&](std::size_t k) { return columns.textMesh[k]->color.a; };
  frames(1);
  EXPECT_GT(alpha(0), 0.f) << "the first label at once";
  EXPECT_EQ(alpha(7), 0.f);
  // One frame has already run, so this makes 81 frames, 1.35 seconds, just short of label 7's
  // start. The next 60 reach 2.35 seconds, well into its fade, and the last 60 let it finish.
  frames(80);  // 1.35 s: label 7 starts at 1.4 s
  EXPECT_EQ(alpha(7), 0.f);
  frames(60);
  EXPECT_GT(alpha(7), 0.5f);
  frames(60);
  EXPECT_EQ(columns.textMesh[7]->color, columns.col);
  const std::size_t children = columns.object().childCount();
  // The same eight texts again: the labels must be reused. Full opacity was checked just above, so
  // an alpha near 0 one frame later can only come from a restarted fade.
  columns.Init(8, {"A", "B", "C", "D", "E", "F", "G", "H"}, {100, 0}, columns.col);
  frames(1);
  EXPECT_EQ(columns.object().childCount(), children) << "no new labels";
  EXPECT_LT(alpha(7), 0.01f) << "its fade starts again";
  EXPECT_EQ(columns.textMesh[7]->text, "H");
}

TEST_F(BattleshipsWorldPlay, TheTransitionShowsTheTownInTheRainWhichGoesWhenPlayBegins) {
  Controller* c = open(false);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->transitionMode);
  // A plain pointer that is good only while the transition lasts. After Play the test asks
  // c->transitionRain instead, which reads false once the rain is gone.
  eng::Object* rain = c->transitionRain.get();
  ASSERT_NE(rain, nullptr);
  EXPECT_TRUE(rain->activeSelf());
  eng::Object* content0 = root().transitionBackground->child(0);
  EXPECT_NE(content0->find("Town(Clone)"), nullptr);
  EXPECT_NE(content0->find("Helicopter(Clone)"), nullptr);
  // 1334 x 750 is 1.78, between 4:3 and 2.17: the rain is widened part of the way.
  const float r = (1334.f / 750.f - c->aspectRatioRange.x) / (c->aspectRatioRange.y - c->aspectRatioRange.x);
  EXPECT_NEAR(rain->child(0)->transform().localScale().x, c->rainScaleRangeX.x + r * (c->rainScaleRangeX.y - c->rainScaleRangeX.x), 1e-4);
  frames(1);
  float widest = 0;
  for (std::size_t k = 0; k < rain->child(0)->childCount(); ++k)
    widest = std::max(widest, std::abs(eng::RectTransform::of(*rain->child(0)->child(k)).anchoredPosition().x));
  // The bound grows with the scale: 675 at scale 1, but 1012.5 at 1.5. Streaks laid out for the
  // unscaled width would fall short of it.
  EXPECT_GT(widest, 750.f * rain->child(0)->transform().localScale().x * 0.9f) << "the streaks spread over the widened rain";
  ASSERT_TRUE(pressPlayAndWait(*c));
  frames(2);
  EXPECT_FALSE(c->transitionRain);
  EXPECT_EQ(content0->childCount(), 0u);
}

TEST_F(BattleshipsWorldPlay, TwoPlaysWithDifferentSeedsHideDifferentTowns) {
  engine->random().setSeed(7);
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  // Copied out, because the first controller goes away with its scene before the two towns are
  // compared.
  const std::vector<int> first = c->firstIds.cells;
  const eng::Ref<Controller> old = *c;
  engine->random().setSeed(2024);
  ManagerScenes::LoadScene("BattleshipsWorld");
  // Both conditions are needed: the old controller must be gone and a new one found, otherwise
  // controller() could still hand back the first game and the test would compare a town with
  // itself.
  ASSERT_TRUE(framesUntil([&] { return !old && controller(); }, 30));
  frames(2);  // the level's first frame decides on the transition
  c = controller();
  if (c->transitionMode) {
    ASSERT_TRUE(pressPlayAndWait(*c));
  }
  ASSERT_TRUE(waitForTown(*c));
  EXPECT_NE(c->firstIds.cells, first);
}

TEST(BattleshipsWorldRain, TheRainScaleFollowsTheScreenShape) {
  struct Case {
    float aspect;
    bool scaled;
    float x;
  };
  const eng::Vec2 range{1.5f, 2.f}, sx{1.f, 2.f}, sy{1.f, 1.f};
  // Below the range nothing is scaled, but above it the scale goes on growing: 2.5 is (2.5 - 1.5)
  // / 0.5 = 2 widths along, so x = 1 + 2 * 1 = 3. Halfway, 1.75 gives 1.5.
  const Case cases[] = {{1.4f, false, 0}, {1.5f, true, 1.f}, {1.75f, true, 1.5f}, {2.f, true, 2.f}, {2.5f, true, 3.f}};
  for (const Case& c : cases) {
    eng::Vec2 out{-1, -1};
    EXPECT_EQ(::BattleshipsWorld::RainScale(c.aspect, range, sx, sy, out), c.scaled) << c.aspect;
    if (c.scaled) {
      EXPECT_NEAR(out.x, c.x, 1e-5) << c.aspect;
    }
  }
  eng::Vec2 out;
  // A range of no width would mean dividing by zero. The NaN below it is false in every ordering
  // comparison, so a plain "smaller than the minimum" test would let it pass.
  EXPECT_FALSE(::BattleshipsWorld::RainScale(1.7f, {2.f, 2.f}, sx, sy, out)) << "a range of no width";
  EXPECT_FALSE(::BattleshipsWorld::RainScale(std::nanf(""), range, sx, sy, out));
}

TEST(BattleshipsWorldLetters, EveryCoordinateOfTheLargestGridIsSpokenInEveryLanguage) {
  // Twenty column letters and ten row numbers, in each of the nine narration sets.
  for (const char* code : {"es", "en", "de", "fr", "pt", "la", "ru", "it", "ko"}) {
    const std::optional<std::string> text = eng::resources::readText(std::string("narration/") + code + ".txt");
    ASSERT_TRUE(text) << code;
    // The newline and the tab pin the whole clip name: without the tab "Number1" would be found
    // inside "Number10". A clip on the very first line has no newline before it and would not be
    // found.
    auto has = [&](const std::string& clip) { return text->find("\n" + clip + "\t") != std::string::npos; };
    for (char letter = 'A'; letter <= 'T'; ++letter)
      EXPECT_TRUE(has(::BattleshipsWorld::LetterClip(std::string(1, letter), code))) << code << " " << letter;
    for (int row = 1; row <= 10; ++row) EXPECT_TRUE(has("Number" + std::to_string(row))) << code << " " << row;
  }
}

}  // namespace
