// The vehicle builder played in the headless engine through the pointer: collecting the parts,
// building them onto the frame, wrong drops, wheels, the hand, and the vehicles of one game.
#include <set>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/BuildFixture.h"

namespace {

using BuildPlay = test::Build;
using ::Build::Controller;

// Tolerance for values that should agree apart from float rounding. Looser bounds, 0.02 and 0.05,
// are written out where a dragged, flying or travelling object is measured.
constexpr float kNear = 1e-3f;

TEST_F(BuildPlay, AVehicleComesOutWithItsPartsInTheWorkshopOnTheBarAndInTheIcon) {
  // Set before the workshop opens, because the instruction is spoken on the way in. The length of
  // 2 is what the wait at the end of this test counts on.
  narrationLengths["Build_Instruction"] = 2;
  Controller* c = openWorkshop();
  ASSERT_NE(c, nullptr);
  ASSERT_GE(c->vehicle(), 0);
  const ::Build::VehicleData& v = vehicles[static_cast<std::size_t>(c->vehicle())];
  EXPECT_FALSE(c->isBuilding);
  EXPECT_FALSE(c->currCar) << "no frame while the parts are collected";
  ASSERT_EQ(c->totalPieces, static_cast<int>(v.parts.size()));
  // A set folds equal ids together, so its size reaches totalPieces only when that many different
  // parts lie in the workshop.
  std::set<int> lying;
  for (eng::Object* part : loose(*c)) {
    lying.insert(idOf(*part));
    EXPECT_EQ(part->get<eng::SpriteRenderer>()->sprite, v.parts[static_cast<std::size_t>(idOf(*part))].sprite);
    EXPECT_TRUE(barShows(*c, idOf(*part)));
  }
  EXPECT_EQ(static_cast<int>(lying.size()), c->totalPieces) << "every part lies somewhere, once";
  EXPECT_FALSE(loose(*c, false).empty()) << "and tools that are no parts among them";
  EXPECT_EQ(c->carIcon->child(0)->get<eng::Image>()->sprite, v.icon);
  // The bar stands at the icon's height.
  EXPECT_NEAR(c->panel->transform().position().y, c->panelY, kNear);

  // Keld tells what to do and which vehicle it is; the root does not say the instruction again.
  EXPECT_EQ(calls("narration:"), (std::vector<std::string>{"narration:Build_Transition", "narration:Build_Instruction", "narration:" + v.narration}));
  EXPECT_EQ(keldPlays(*c), "talk");
  // Two seconds of narration at 60 frames a second, and two frames over: 122 frames, after which
  // the talking must have given way to idling.
  frames(2 * 60 + 2);
  EXPECT_EQ(keldPlays(*c), "idle");
}

TEST_F(BuildPlay, ATappedPartFliesIntoTheIconAndLeavesTheBarUntilTheBuildingBegins) {
  Controller* c = openWorkshop();
  ASSERT_NE(c, nullptr);
  eng::Object* part = loose(*c).front();
  const int id = idOf(*part);
  const eng::Vec2 from = at(*part);
  // The part is destroyed during this test, so it is watched through a Ref, which tests false once
  // the object is gone. The raw pointer must not be used after the flight.
  eng::Ref<eng::Object> flying = *part;
  callLog.clear();
  tap(from);
  EXPECT_FALSE(flying->get<eng::BoxCollider2D>()->enabled()) << "it cannot be taken twice";
  EXPECT_EQ(count("effect:ScorePoints"), 1);
  EXPECT_EQ(count("starsAt:30"), 1);
  // It lifts, then flies into the icon.
  frames(20);
  ASSERT_TRUE(flying);
  EXPECT_GT(at(*flying).y, from.y);
  EXPECT_GT(flying->transform().localScale().x, 1.2f);
  // The second tap lands while the first flight is still on its way. Were it counted, contPieces
  // would end at 2 and a third ScorePoints effect would sound.
  tap(from);  // pressing where it lay takes nothing
  frames(30);
  EXPECT_FALSE(flying) << "gone into the icon";
  EXPECT_EQ(c->contPieces, 1);
  EXPECT_FALSE(barShows(*c, id));
  EXPECT_EQ(count("effect:ScorePoints"), 2) << "once at the tap and once in the icon";
  // The stars are logged in world units while the icon is laid out in screen pixels, so the icon's
  // middle goes through the camera before the two are compared.
  EXPECT_NEAR(eng::Vec2::distance(starsAt.back().xy(), c->carIcon ? eng::Camera::main()->screenToWorld(eng::RectTransform::of(*c->carIcon).screenRect().center()) : eng::Vec2{}), 0, 0.05f);
  EXPECT_EQ(c->contPieces, 1);
}

TEST_F(BuildPlay, ToolsThatAreNoPartsOnlyWobbleAndTheBarTakesNoDragWhileCollecting) {
  Controller* c = openWorkshop();
  ASSERT_NE(c, nullptr);
  eng::Object* tool = loose(*c, false).front();
  const float rest = tool->transform().rotation();
  callLog.clear();
  tap(at(*tool));
  // Six frames catch the tool in mid-wobble. The 30 that follow let it settle, so the same
  // rotation is first required to differ from rest and then to equal it.
  frames(6);
  EXPECT_NE(tool->transform().rotation(), rest) << "it wobbles";
  EXPECT_EQ(keldPlays(*c), "wrong") << "Keld shakes his head";
  frames(30);
  EXPECT_NEAR(tool->transform().rotation(), rest, kNear);
  EXPECT_EQ(c->contPieces, 0);
  EXPECT_TRUE(calls("effect:").empty()) << "no bling and no quack";

  // The part is pulled to a world point below the middle and held there. The dragging part must
  // stay inactive before the release as well as the slot staying filled after it.
  pressAndMove(at(barPart(*c, 0)), {0, -1});
  EXPECT_FALSE(c->draggingPiece->activeSelf()) << "the bar's parts stay put until the frame is out";
  letGo({0, -1});
  EXPECT_TRUE(barShows(*c, 0));
}

TEST_F(BuildPlay, EveryPartCollectedBringsOutTheFrameWithTheOutlineOfEachPart) {
  Controller* c = openWorkshop();
  ASSERT_NE(c, nullptr);
  const ::Build::VehicleData& v = vehicles[static_cast<std::size_t>(c->vehicle())];
  collectAll(*c);
  ASSERT_TRUE(c->isBuilding);
  EXPECT_FALSE(c->currPieces) << "the workshop is tidied away";
  ASSERT_TRUE(c->currCar);
  EXPECT_EQ(c->currCar->get<eng::SpriteRenderer>()->sprite, v.frame);
  ASSERT_EQ(static_cast<int>(c->places().size()), c->totalPieces);
  // One id names the same part everywhere: its slot on the bar, its place on the frame and its
  // entry in the vehicle's parts, so the loop can compare all three.
  for (int id = 0; id < c->totalPieces; ++id) {
    SCOPED_TRACE(id);
    const ::Build::Puzzle& p = place(*c, id);
    EXPECT_TRUE(barShows(*c, id)) << "the bar shows every part again";
    EXPECT_TRUE(p.outline->object().activeInHierarchy());
    EXPECT_EQ(p.outline->sprite, v.parts[static_cast<std::size_t>(id)].placeSprite);
    EXPECT_FALSE(p.get<eng::SpriteRenderer>()->enabled()) << "the part itself shows once it is placed";
    // A part's place is an offset from the frame's own position, not a point in the world, so the
    // two are added before comparing.
    EXPECT_NEAR(eng::Vec2::distance(at(p.object()), c->currCar->transform().position().xy() + v.parts[static_cast<std::size_t>(id)].place), 0,
                kNear);
  }
  // The counter serves both phases. It counted up to totalPieces while collecting and must start
  // again from 0 to count the parts placed.
  EXPECT_EQ(c->contPieces, 0);
  EXPECT_EQ(calls("narration:GoodLevel").size(), 1u) << "Keld's praise";
  // Taking the last narration also pins the order: the building instruction follows the praise.
  EXPECT_EQ(calls("narration:").back(), "narration:Build_Place");
}

TEST_F(BuildPlay, APartDroppedOnItsPlaceStaysThereWithStarsAndABuildingSound) {
  Controller* c = openWorkshop();
  ASSERT_NE(c, nullptr);
  collectAll(*c);
  ASSERT_TRUE(c->isBuilding);
  // Collecting makes stars and effects of its own. Clearing the log here leaves only what this one
  // drop causes, so the counts of 1 below are exact.
  callLog.clear();
  const ::Build::Puzzle& target = place(*c, 0);
  // Pressed and moved but not released, so the checks up to letGo see the part while it is still
  // held.
  pressAndMove(at(barPart(*c, 0)), at(target.object()));
  // Held, the part follows the finger, as big as on the frame, and its slot on the bar is empty.
  ASSERT_TRUE(c->draggingPiece->activeSelf());
  EXPECT_EQ(dragged(*c).id, 0);
  EXPECT_NEAR(eng::Vec2::distance(at(*c->draggingPiece), at(target.object())), 0, 0.02f);
  EXPECT_FALSE(barShows(*c, 0));
  EXPECT_TRUE(target.pieceIn);
  EXPECT_NE(target.outline->transform().localScale().x, 1.f) << "its outline breathes while the part is held";
  letGo(at(target.object()));
  EXPECT_TRUE(target.placed);
  EXPECT_TRUE(target.get<eng::SpriteRenderer>()->enabled());
  EXPECT_FALSE(target.outline->object().activeInHierarchy());
  EXPECT_FALSE(barPart(*c, 0).activeSelf()) << "off the bar for good";
  EXPECT_FALSE(c->draggingPiece->activeSelf());
  EXPECT_EQ(c->contPieces, 1);
  EXPECT_EQ(count("starsAt:30"), 1);
  // The prefix gathers the building sounds. Which of the three plays is left open, but there must
  // be exactly one.
  const std::vector<std::string> sounds = calls("effect:Build");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_TRUE(sounds[0] == "effect:BuildTap" || sounds[0] == "effect:BuildClick" || sounds[0] == "effect:BuildRatchet") << sounds[0];
  EXPECT_EQ(count("effect:DuckError"), 0);
}

TEST_F(BuildPlay, AWrongDropQuacksAndTheFloatsPartBackToTheBarToBeDraggedAgain) {
  // Each case plays in a workshop of its own. Only a drop on another part's place counts as a
  // mistake; a drop on empty floor sends the part back without any scolding.
  struct Case {
    const char* where;
    bool onAPlace;
  };
  for (Case k : {Case{"on another part's place", true}, Case{"on the empty workshop", false}}) {
    SCOPED_TRACE(k.where);
    Controller* c = openWorkshop();
    ASSERT_NE(c, nullptr);
    collectAll(*c);
    ASSERT_TRUE(c->isBuilding);
    // A part that is no wheel, dropped on a place it does not fit.
    int id = 0;
    while (place(*c, id).isWheel) ++id;
    // The search stops at the first part that is no wheel, so an id above 0 means place 0 belongs
    // to a wheel. With id 2, for example, places 0 and 1 are both wheels' and place 0 serves as
    // the wrong one.
    const int other = id == 0 ? 1 : 0;
    const eng::Vec2 to = k.onAPlace ? at(place(*c, other).object()) : eng::Vec2{-3.5f, -3.2f};
    callLog.clear();
    drag(*c, id, to);
    EXPECT_FALSE(place(*c, other).placed);
    EXPECT_EQ(c->contPieces, 0);
    // One line serves both cases: the left side is true for exactly one quack, and it must equal
    // whether the drop was on a place. The flash and Keld's animation are compared in the same
    // way.
    EXPECT_EQ(count("effect:DuckError") == 1, k.onAPlace) << "only a wrong place is a mistake";
    EXPECT_EQ(count("flash") == 1, k.onAPlace);
    EXPECT_EQ(keldPlays(*c) == "wrong", k.onAPlace);
    // It floats back, gently, and only then shows on the bar again.
    ASSERT_TRUE(dragged(*c).floatingBack());
    EXPECT_FALSE(barShows(*c, id));
    const eng::Vec2 home = at(barPart(*c, id));
    // The way home is measured at the release and again after 10 frames: it must have shrunk
    // without being used up. After 20 more the dragging part is put away and the slot is filled.
    const float start = eng::Vec2::distance(at(*c->draggingPiece), home);
    frames(10);
    const float half = eng::Vec2::distance(at(*c->draggingPiece), home);
    EXPECT_LT(half, start);
    EXPECT_GT(half, 0.05f) << "not in one jump";
    frames(20);
    EXPECT_FALSE(c->draggingPiece->activeSelf());
    EXPECT_TRUE(barShows(*c, id));
    EXPECT_TRUE(c->hand) << "the hand keeps showing the way";
    // And it goes on its own place when dragged there.
    drag(*c, id, at(place(*c, id).object()));
    EXPECT_TRUE(place(*c, id).placed);
    EXPECT_EQ(c->contPieces, 1);
    // Leaving for the menu ends this workshop, so the next case opens a new one and takes a new
    // Controller. The pointer from this round must not be carried over.
    ManagerScenes::LoadScene("Menu");
    frames(3);
  }
}

TEST_F(BuildPlay, AWheelFitsTheOtherWheelsPlaceAndTheDraggedOneStaysForTheRemainingPlace) {
  // The list of vehicles has to be narrowed before the workshop opens, because a vehicle is
  // already chosen by the time openWorkshop returns.
  keepVehiclesWithTwoWheels();
  Controller* c = openWorkshop();
  ASSERT_NE(c, nullptr);
  // These are the ids of the two wheels. The second is checked to be 0 or more before it is used
  // to look up a place.
  const auto [a, b] = wheels(*c);
  ASSERT_GE(b, 0);
  collectAll(*c);
  ASSERT_TRUE(c->isBuilding);
  // Wheel a goes on b's place. The place filled is b's, so b's slot is the one that empties, and a
  // remains on the bar to fill a's place next.
  drag(*c, a, at(place(*c, b).object()));
  EXPECT_TRUE(place(*c, b).placed);
  EXPECT_FALSE(barPart(*c, b).activeSelf()) << "that place's wheel leaves the bar";
  EXPECT_TRUE(barShows(*c, a)) << "the dragged wheel is back for the other place";
  EXPECT_EQ(count("effect:DuckError"), 0);
  drag(*c, a, at(place(*c, a).object()));
  EXPECT_TRUE(place(*c, a).placed);
  EXPECT_EQ(c->contPieces, 2);
}

TEST_F(BuildPlay, AReleaseOverTwoPlacesFillsOnlyTheOneThePartFits) {
  Controller* c = openWorkshop();
  ASSERT_NE(c, nullptr);
  collectAll(*c);
  ASSERT_TRUE(c->isBuilding);
  // Held over its own place, the part is told it is over its neighbour's too.
  ::Build::Puzzle& own = place(*c, 0);
  ::Build::Puzzle& neighbour = place(*c, 1);
  pressAndMove(at(barPart(*c, 0)), at(own.object()));
  ASSERT_TRUE(own.pieceIn);
  // Set by hand after the move and before the release, so that both places believe the part is
  // over them at the moment it is let go, whatever the layout of this vehicle.
  neighbour.pieceIn = true;
  callLog.clear();
  letGo(at(own.object()));
  EXPECT_TRUE(own.placed);
  EXPECT_FALSE(neighbour.placed);
  EXPECT_EQ(c->contPieces, 1);
  EXPECT_EQ(count("effect:DuckError"), 0) << "the fitting place is asked first";
  EXPECT_EQ(count("starsAt:30"), 1);
}

TEST_F(BuildPlay, TheHandShowsTheFirstTapAndTheFirstDragOfTheFirstVehicleOnly) {
  Controller* c = openWorkshop();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->hand);
  // The same hand object is hidden and shown again between the two phases, so one reference serves
  // for both. It must not be touched after the first part is placed, when the hand is gone.
  eng::Object& h = c->hand->object();
  EXPECT_TRUE(h.activeInHierarchy());
  eng::Object* first = loose(*c).front();
  EXPECT_NEAR(eng::Vec2::distance(at(h), at(*first)), 0, kNear) << "on the first part, tapping";
  // The hand points at the first part of the list, and the tap goes to the last, which shows that
  // a tap elsewhere hides it too.
  eng::Object* other = loose(*c).back();
  tap(at(*other));
  EXPECT_FALSE(h.activeInHierarchy()) << "gone at the first tap";
  collectAll(*c);
  ASSERT_TRUE(c->isBuilding);
  ASSERT_TRUE(c->hand);
  EXPECT_TRUE(h.activeInHierarchy()) << "back to show the first drag";
  EXPECT_NEAR(eng::Vec2::distance(at(h), at(barPart(*c, 0))), 0, kNear);
  // That makes 186 frames: 60 of waiting, 120 of travel and 6 to spare.
  frames(60 * 3 + 6);  // a second's wait, two seconds of travel
  EXPECT_NEAR(eng::Vec2::distance(at(h), at(place(*c, 0).object())), 0, 0.05f);
  // Any part placed takes it away for good.
  const int last = c->totalPieces - 1;
  // The hand is showing part 0, so the part with the highest id is placed instead: following the
  // hand exactly is not needed to dismiss it.
  drag(*c, last, at(place(*c, last).object()));
  EXPECT_FALSE(c->hand);
  // One part is already on the frame, so this places the rest. The 100 frames after it cover the
  // pause before the next vehicle.
  buildAll(*c);
  frames(100);
  ASSERT_EQ(c->currentLevel, 1);
  EXPECT_FALSE(c->hand) << "no hand on the second vehicle";
}

TEST_F(BuildPlay, AFinishedVehicleIsPaintedThenADifferentOneComesAndThreeWinTheGame) {
  Controller* c = openWorkshop();
  ASSERT_NE(c, nullptr);
  // Vehicles built so far. A repeat would leave the set smaller than the number of stages, which
  // is iterations + 1 because the loop runs from 0 up to and including iterations.
  std::set<int> built;
  for (int stage = 0; stage <= c->iterations; ++stage) {
    SCOPED_TRACE(stage);
    ASSERT_EQ(c->currentLevel, stage);
    built.insert(c->vehicle());
    collectAll(*c);
    // Cleared between collecting and building, so the single burst of 100 stars is known to come
    // from finishing the vehicle.
    callLog.clear();
    buildAll(*c);
    EXPECT_EQ(c->contPieces, c->totalPieces);
    EXPECT_EQ(count("starsAt:100"), 1);
    EXPECT_EQ(keldPlays(*c), "ok");
    // Looked up anew for each vehicle, since the frame it belongs to is gone once the next
    // vehicle's parts are out.
    eng::Object* body = c->currCar->find("Body");
    ASSERT_NE(body, nullptr);
    // At 40 frames, about 0.67 s, the painted vehicle must still be standing. The 60 after that
    // bring the total to 100, about 1.67 s, past the change.
    frames(40);
    EXPECT_TRUE(body->activeInHierarchy());
    EXPECT_NEAR(body->get<eng::SpriteRenderer>()->color.a, 1.f, kNear) << "in its colours";
    EXPECT_FALSE(c->gameFinished);
    frames(60);  // 1.5 s after the last part
    if (stage < c->iterations) {
      EXPECT_FALSE(c->isBuilding) << "the next vehicle's parts are out";
      EXPECT_FALSE(c->currCar);
    }
  }
  EXPECT_TRUE(c->gameFinished);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_EQ(static_cast<int>(built.size()), c->iterations + 1) << "no vehicle twice in one game";
  EXPECT_TRUE((*profile.puzzleLock)[26]) << "the first jigsaw flag of gameID 13";
}

TEST_F(BuildPlay, AChildBangingOnTheScreenNeverStrandsTheGame) {
  Controller* c = openWorkshop();
  ASSERT_NE(c, nullptr);
  // Cleared here so the search for errors after the loop covers the banging alone.
  eng::log::clear();
  // Taps, drags and half drags anywhere, fast, through both phases of a vehicle or two.
  eng::Random r;
  // A generator of its own with a fixed seed repeats the same gestures on every run, so a failure
  // can be played again.
  r.setSeed(99);
  // Up to 400 gestures, fewer if the game is won on the way. Every fortieth one is followed by
  // finishing the current phase; without that, random touches might stay in the first phase
  // throughout.
  for (int action = 0; action < 400 && !c->gameFinished; ++action) {
    // Points here are raw screen pixels handed straight to the input, unlike the world points the
    // drag helpers take. Braces evaluate from left to right, so the draws keep their order and the
    // seed keeps its meaning.
    const eng::Vec2 from{r.range(0.f, 1334.f), r.range(0.f, 750.f)}, to{r.range(0.f, 1334.f), r.range(0.f, 750.f)};
    engine->input().press(from);
    frames(r.range(1, 3));
    // Counting down makes the fraction grow: k = 3 moves to a third of the way, then a half, then
    // the end. With 0 there is no move at all, and the release jumps straight from one point to
    // the other.
    for (int k = r.range(0, 6); k > 0; --k) {
      engine->input().move(eng::Vec2::lerp(from, to, 1.f / static_cast<float>(k)));
      frames(1);
    }
    engine->input().release(to);
    frames(r.range(1, 4));
    // Now and then the parts a child would find, so the game moves on.
    if (action % 40 == 39) (c->isBuilding ? buildAll(*c) : collectAll(*c));
  }
  for (const auto& line : eng::log::lines()) EXPECT_NE(line.level, eng::log::Level::Error) << line.text;
  // Whatever was pressed, the game still plays to its end.
  frames(120);
  // The bound turns a stuck game into a failed expectation instead of an endless loop.
  for (int guard = 0; guard < 6 && !c->gameFinished; ++guard) {
    // The banging may have stopped in either phase. With the frame out, only the building and the
    // pause remain; otherwise a whole vehicle is played.
    if (c->isBuilding) {
      buildAll(*c);
      frames(100);
    } else {
      playVehicle(*c);
    }
  }
  EXPECT_TRUE(c->gameFinished);
  EXPECT_FALSE(c->draggingPiece->activeSelf()) << "no part left hanging under a finger";
}

TEST_F(BuildPlay, TwoSeedsBringOutDifferentVehiclesOrLayouts) {
  startGame();
  std::vector<std::vector<float>> seen;
  for (std::uint32_t seed : {1u, 2u}) {
    // Seeded before the scene loads, because the vehicle and the layout are drawn as the workshop
    // comes up.
    engine->random().setSeed(seed);
    ManagerScenes::LoadScene(13);
    frames(2);
    Controller* c = controller();
    ASSERT_NE(c, nullptr);
    if (c->transitionMode) {
      ASSERT_TRUE(pressPlayAndWait(*c));
    }
    // The fingerprint of one opening: the vehicle's index, then the x of each part lying about.
    // Two seeds that pick the same vehicle still differ if its parts lie elsewhere.
    std::vector<float> look{static_cast<float>(c->vehicle())};
    for (eng::Object* o : loose(*c)) look.push_back(at(*o).x);
    seen.push_back(look);
    ManagerScenes::LoadScene("Menu");
    frames(3);
  }
  EXPECT_NE(seen[0], seen[1]);
}

}  // namespace
