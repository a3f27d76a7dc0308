// The tidy-up game's content: the shipped room (enough toys, places and spots, every picture
// there), what the reader refuses and how it says so, the deal of a play (bounded, thin files,
// two seeds), the dust cloud's fit to the screen's shape, and the scene that does not open
// without a toy to play.
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/TidyUp/ParticleScale.h"
#include "games/TidyUp/ToyDeal.h"
#include "tests/game/TidyUpFixture.h"

namespace {

using TidyUp::CameraValues;
using TidyUp::parseRoom;

bool logged(const std::string& part) {
  for (const auto& line : eng::log::lines())
    if (line.text.find(part) != std::string::npos) return true;
  return false;
}

TEST(TidyUpContent, TheShippedRoomHasEnoughToysPlacesAndSpots) {
  eng::log::clear();
  const std::optional<TidyUp::RoomFile> f = TidyUp::loadRoom();
  ASSERT_TRUE(f);
  EXPECT_EQ(eng::log::written(eng::log::Level::Error), 0);
  EXPECT_EQ(eng::log::written(eng::log::Level::Warning), 0);
  EXPECT_GE(f->toysOf(false).size(), 8u);
  EXPECT_GE(f->toysOf(true).size(), 3u);
  EXPECT_GE(static_cast<int>(f->shelfPlaces.size()), f->tuning.shelfToys);
  EXPECT_GE(static_cast<int>(f->bucketPlaces.size()), f->tuning.bucketToys);
  EXPECT_GE(f->toys.size(), 8u);
  EXPECT_LT(f->tuning.minPartWin, f->tuning.dust);
  EXPECT_GE(f->screens.size(), 2u);
  // Room on the floor for every toy of a play, none beside another.
  eng::Random r;
  r.setSeed(3);
  const std::vector<TidyUp::DealtToy> play = TidyUp::dealToys(*f, r);
  ASSERT_EQ(static_cast<int>(play.size()), f->tuning.shelfToys + f->tuning.bucketToys);
  for (std::size_t i = 0; i < play.size(); ++i)
    for (std::size_t j = i + 1; j < play.size(); ++j) EXPECT_GE(eng::Vec2::distance(play[i].lying, play[j].lying), TidyUp::kSpotSpacing);
}

TEST(TidyUpContent, ABrokenLineIsLeftOutWithOneLineNamingFileLineAndField) {
  struct Case {
    const char* text;
    const char* logged;
  };
  const Case cases[] = {
      {"lamp 1 2\n", "line 1: entry: 'lamp' is not tuning, toy, shelf, bucket, floor, broom, sweep or screen"},
      {"tuning dust lots\n", "line 1: tuning dust: 'lots' is not a number"},
      {"tuning hintTime 60\n", "line 1: tuning hintTime: 60 is outside 1 to 30"},
      {"tuning dust 500.5\n", "line 1: tuning dust: '500.5' is not a whole number"},
      {"tuning gravity 3\n", "line 1: tuning: 'gravity' is not one of"},
      {"toy teddy\n", "line 1: toy: needs a name and where it goes"},
      {"toy ../teddy shelf\n", "line 1: toy name: '../teddy' is not a plain name"},
      {"toy kite shelf\n", "line 1: toy picture: 'kite' has no file assets/art/tidyup/toy_kite.svg"},
      {"toy teddy box\n", "line 1: toy place: 'box' is not shelf or bucket"},
      {"shelf 1\n", "line 1: shelf: needs x and y"},
      {"floor 20 0\n", "line 1: floor x: 20 is outside -9 to 9"},
      {"bucket 0 nan\n", "line 1: bucket y: 'nan' is not a number"},
      {"screen 0 10 2 0 -2\n", "line 1: screen shape: 0 is outside 0.5 to 4"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    eng::log::clear();
    const TidyUp::RoomFile f = parseRoom(std::string("\n") + k.text + "toy teddy shelf\n", "room.txt");
    std::string expected = k.logged;
    expected.replace(expected.find("line 1"), 6, "line 2");
    EXPECT_EQ(eng::log::written(eng::log::Level::Error), 1);
    EXPECT_TRUE(logged("'room.txt' " + expected)) << (eng::log::lines().empty() ? "" : eng::log::lines().back().text);
    EXPECT_EQ(f.toys.size(), 1u) << "the good line after it is kept";
  }
  // A name given twice, or a single entry given twice: the first one holds.
  eng::log::clear();
  const TidyUp::RoomFile f = parseRoom("toy teddy shelf\ntoy teddy bucket\nbroom 1 1\nbroom 2 2\n", "room.txt");
  EXPECT_EQ(f.toys.size(), 1u);
  EXPECT_FALSE(f.toys[0].bucket);
  EXPECT_EQ(f.broomAt, (eng::Vec2{1, 1}));
  EXPECT_EQ(eng::log::written(eng::log::Level::Error), 2);
  // A win that could never come (or comes at once) is refused, and both values stay the game's own.
  eng::log::clear();
  const TidyUp::RoomFile g = parseRoom("tuning dust 200\ntuning minPartWin 300\n", "room.txt");
  EXPECT_EQ(g.tuning.dust, TidyUp::Tuning{}.dust);
  EXPECT_EQ(g.tuning.minPartWin, TidyUp::Tuning{}.minPartWin);
  EXPECT_TRUE(logged("minPartWin 300 is not below dust 200"));
}

TEST(TidyUpContent, AThinRoomDealsASmallerPlayAndAnEmptyOneNone) {
  const char* kToys = "toy teddy shelf\ntoy car shelf\ntoy duck bucket\n";
  struct Case {
    std::string text;
    std::size_t toys;
  };
  const Case cases[] = {
      {std::string(kToys) + "shelf 1 1\nbucket -2 0.4\nfloor 0 -2\nfloor 3 -2\nfloor -3 -2\n", 2},  // one shelf place
      {std::string(kToys) + "shelf 1 1\nshelf 3 1\nbucket -2 0.4\nfloor 0 -2\nfloor 0.2 -2\n", 2},   // two spots, side by side
      {std::string(kToys) + "shelf 1 1\nshelf 3 1\n", 0},                                            // no floor
      {"shelf 1 1\nfloor 0 -2\n", 0},                                                                 // no toy
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    const TidyUp::RoomFile f = parseRoom(k.text, "room.txt");
    eng::Random r;
    r.setSeed(9);
    const std::vector<TidyUp::DealtToy> play = TidyUp::dealToys(f, r);
    EXPECT_EQ(play.size(), k.toys);
    std::set<std::pair<float, float>> places;
    for (const TidyUp::DealtToy& d : play) EXPECT_TRUE(places.insert({d.place.x, d.place.y}).second) << "a place each";
  }
}

TEST(TidyUpContent, TwoSeedsDealDifferentToysOrSpots) {
  const std::optional<TidyUp::RoomFile> f = TidyUp::loadRoom();
  ASSERT_TRUE(f);
  auto deal = [&](unsigned seed) {
    eng::Random r;
    r.setSeed(seed);
    std::string out;
    for (const TidyUp::DealtToy& d : TidyUp::dealToys(*f, r)) out += fmt::format("{} {} {};", d.kind.name, d.lying.x, d.lying.y);
    return out;
  };
  EXPECT_NE(deal(7), deal(1234));
  EXPECT_EQ(deal(7), deal(7));
}

// The dust cloud's table with one entry, or with entries of one shape, gives that entry as it is
// (no second entry to look for, no division by a zero width).
TEST(TidyUpContent, ParticleScaleWithOneEntryOrEqualRatiosDoesNotFail) {
  const CameraValues narrow{1.0f, {9.6f, 1.8f}, {0, -2.6f}}, wide{2.0f, {12.6f, 1.9f}, {0, -2.8f}};
  const CameraValues narrowToo{1.0f, {10.6f, 1.7f}, {0.2f, -2.6f}};
  struct Case {
    const char* what;
    std::vector<CameraValues> table;
    float aspect;
    eng::Vec2 size, pos;
  };
  const Case cases[] = {
      {"one entry", {narrow}, 1.78f, narrow.size, narrow.pos},
      {"equal shapes", {narrow, narrowToo}, 1.78f, narrow.size, narrow.pos},
      {"between two", {narrow, wide}, 1.25f, {10.35f, 1.825f}, {0, -2.65f}},
      {"beyond the widest", {narrow, wide}, 3.0f, wide.size, wide.pos},
      {"on an entry", {wide, narrow}, 2.0f, wide.size, wide.pos},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const std::optional<TidyUp::DustFit> fit = TidyUp::fitToScreen(k.table, k.aspect);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->size.x, k.size.x, 1e-3f);
    EXPECT_NEAR(fit->size.y, k.size.y, 1e-3f);
    EXPECT_NEAR(fit->pos.x, k.pos.x, 1e-3f);
    EXPECT_NEAR(fit->pos.y, k.pos.y, 1e-3f);
  }
  EXPECT_FALSE(TidyUp::fitToScreen({}, 1.78f));
}

class TidyUpRefused : public test::TidyUp {};

TEST_F(TidyUpRefused, WithoutAToyToPlayTheSceneDoesNotOpenAndSaysWhy) {
  room = parseRoom("shelf 1 1\nfloor 0 -2\n", "room.txt");
  eng::log::clear();
  EXPECT_EQ(open(false), nullptr);
  EXPECT_TRUE(logged("Tidy up: the scene is refused"));
  frames(10);  // and the game runs on
}

}  // namespace
