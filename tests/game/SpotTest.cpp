// The spots of the whack-a-mole games and the rhythm at which they open, shared by the leak
// repair and the firefighter: decoys that live a number of frames, the warning on a spot already
// in use, a delayed emptying that spares what has opened since, and a bounded draw of an empty spot.
#include <cstdint>
#include <set>
#include <vector>

#include "components/Spot.h"
#include "components/SpotSpawner.h"
#include "tests/support/Headless.h"

namespace {

enum class Fire : std::int32_t { EMPTY = 0, LEAK = 1, FAKELEAK = 2 };

class TestSpot : public components::Spot<Fire> {
 public:
  int emptied = 0;
  void SetAsEmpty() override {
    ++emptied;
    ShowNothing();
  }
  bool Open() { return ShowLeak(); }
  bool OpenDecoy(int life) { return ShowDecoy(life); }
  void EmptyDecoyIn(double seconds) { SetAsEmptyAfter(seconds); }
};

class Spots : public test::Headless {
 protected:
  Spots() {
    buildList().set(0, "Empty", [](eng::Scene&) {});
    engine->start();
  }
  TestSpot& spot(const char* name = "Spot") {
    eng::Object& o = eng::Object::create(name);
    TestSpot& s = o.add<TestSpot>();
    eng::Object& leak = eng::Object::create("Leak", &o);
    eng::Object& fake = eng::Object::create("Decoy", &o);
    leak.setActive(false);
    fake.setActive(false);
    s.leakAnim = leak;
    s.fake = fake;
    return s;
  }
};

TEST_F(Spots, ADecoyLivesItsFramesWhateverTheTimeScaleThenEmpties) {
  TestSpot& s = spot();
  engine->time().setTimeScale(0.5f);  // frames, not seconds: a slower game leaves it as long
  ASSERT_TRUE(s.OpenDecoy(300));
  EXPECT_TRUE(s.fake->activeSelf());
  EXPECT_FALSE(s.leakAnim->activeSelf());
  frames(299);
  EXPECT_EQ(s.state, Fire::FAKELEAK);
  EXPECT_EQ(s.hp, 1);
  frames(1);  // the 300th frame
  EXPECT_EQ(s.state, Fire::EMPTY);
  EXPECT_EQ(s.emptied, 1);
  EXPECT_FALSE(s.fake->activeSelf());
  frames(10);
  EXPECT_EQ(s.emptied, 1) << "an empty spot counts nothing down";
}

TEST_F(Spots, OpeningASpotInUseWarnsAndLeavesItAsItIs) {
  TestSpot& s = spot();
  ASSERT_TRUE(s.Open());
  eng::log::clear();
  EXPECT_FALSE(s.OpenDecoy(300));
  EXPECT_FALSE(s.Open());
  EXPECT_EQ(eng::log::count("##### TRYING TO SET SPOT THAT IS NOT EMPTY!"), 2);
  EXPECT_EQ(s.state, Fire::LEAK);
  EXPECT_TRUE(s.leakAnim->activeSelf());
  EXPECT_FALSE(s.fake->activeSelf());
  EXPECT_EQ(s.hp, 0);
}

TEST_F(Spots, PicturesFaceEitherWayAboutHalfTheTime) {
  TestSpot& s = spot();
  int flips = 0;
  float last = 1;
  for (int i = 0; i < 400; ++i) {
    ASSERT_TRUE(i % 2 ? s.Open() : s.OpenDecoy(5));
    const float x = (i % 2 ? s.leakAnim : s.fake)->transform().localScale().x;
    if (i % 2 && x != last) ++flips;
    if (i % 2) last = x;
    s.SetAsEmpty();
  }
  EXPECT_GT(flips, 60);
  EXPECT_LT(flips, 140);
}

// Regression: the firefighter empties a sprayed decoy a second later. Without checking that the
// same decoy still shows, that late emptying wiped, and scored, a fire that had broken out there.
TEST_F(Spots, ADelayedEmptyingLeavesAFireThatBrokeOutWhereTheDecoyWas) {
  TestSpot& s = spot();
  ASSERT_TRUE(s.OpenDecoy(30));
  s.EmptyDecoyIn(1.0);
  frames(30);  // the decoy's life ends first
  ASSERT_EQ(s.state, Fire::EMPTY);
  ASSERT_TRUE(s.Open());  // a fire in its place
  frames(40);             // past the second
  EXPECT_EQ(s.state, Fire::LEAK);
  EXPECT_EQ(s.emptied, 1) << "only the decoy's own end";

  // A new decoy in the same place is not the one the wait was for either.
  s.SetAsEmpty();
  ASSERT_TRUE(s.OpenDecoy(30));
  s.EmptyDecoyIn(1.0);
  frames(30);
  ASSERT_TRUE(s.OpenDecoy(300));
  frames(40);
  EXPECT_EQ(s.state, Fire::FAKELEAK);

  // The decoy still showing is emptied when its second is up.
  s.EmptyDecoyIn(1.0);
  frames(59);
  EXPECT_EQ(s.state, Fire::FAKELEAK);
  frames(2);
  EXPECT_EQ(s.state, Fire::EMPTY);
}

TEST_F(Spots, AnEmptySpotIsDrawnAmongTheEmptyOnesOnlyAndNoneOnAFullWall) {
  std::vector<eng::Ref<eng::Object>> wall;
  std::vector<TestSpot*> spots;
  for (int i = 0; i < 5; ++i) {
    spots.push_back(&spot());
    wall.push_back(spots.back()->object());
  }
  for (TestSpot* s : spots) ASSERT_TRUE(s->Open());
  EXPECT_EQ(components::PickEmptySpot<TestSpot>(wall), nullptr) << "a full wall: no spot, and no endless draw";
  spots[1]->SetAsEmpty();
  spots[3]->SetAsEmpty();
  std::set<TestSpot*> picked;
  for (int i = 0; i < 200; ++i) picked.insert(components::PickEmptySpot<TestSpot>(wall));
  EXPECT_EQ(picked, (std::set<TestSpot*>{spots[1], spots[3]}));
  wall.push_back({});  // a spot deleted since is no spot
  spots[0]->object().destroy();
  frames(1);
  EXPECT_NE(components::PickEmptySpot<TestSpot>(wall), nullptr);
}

TEST(SpotSpawner, ASpawnIsDueEachIntervalWhileThereIsRoomAndTheWinIsNotCovered) {
  struct Case {
    const char* what;
    int open, done;
    bool due;
  };
  for (const Case c : {Case{"room for more", 1, 3, true}, Case{"as many open as may be", 3, 0, false},
                       Case{"open and done make the win", 2, 8, false}, Case{"one short of the win", 1, 8, true}}) {
    SCOPED_TRACE(c.what);
    components::SpotSpawner s;  // every 3 s, at most 3 open, 10 to win
    s.ResetSpawning();
    int frame = 0, dueAt = -1;
    for (; frame < 400 && dueAt < 0; ++frame)
      if (s.SpawnDue(1.f / 60, c.open, c.done)) dueAt = frame;
    if (c.due) {
      EXPECT_NEAR(dueAt, 180, 1) << "after three seconds";
    } else {
      EXPECT_EQ(dueAt, -1);
      EXPECT_LT(s.localTimer, 3.f) << "the clock starts again even when nothing may open";
    }
  }
}

TEST(SpotSpawner, TheIntervalShrinksOnlyWhileAboveItsFloor) {
  struct Case {
    float interval, expected;
  };
  for (const Case c : {Case{3.f, 2.8f}, Case{1.3f, 1.1f}, Case{1.2f, 1.2f}, Case{1.f, 1.f}}) {
    components::SpotSpawner s;  // floor 1.2 s, step 0.2 s
    s.topoSpawn = c.interval;
    s.ReduceTimeToSpawnLeak();
    EXPECT_NEAR(s.topoSpawn, c.expected, 1e-5) << "from " << c.interval;
  }
  components::SpotSpawner s;
  s.ResetSpawning();
  for (int i = 0; i < 30; ++i) s.ReduceTimeToSpawnLeak();
  EXPECT_GE(s.topoSpawn, s.minSpawnTime - s.reduceSpawnTime);
  EXPECT_NEAR(s.topoSpawn, 1.2f, 1e-3) << "3 s down by 0.2 s a plug reaches 1.2 s and stays";
}

TEST_F(Spots, OneSpawnInThreeIsADecoy) {
  int decoys = 0;
  for (int i = 0; i < 3000; ++i) decoys += components::SpotSpawner::DrawDecoy();
  EXPECT_NEAR(decoys, 1000, 100);
}

}  // namespace
