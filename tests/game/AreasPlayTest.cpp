// The area-painting game played in the real scene with a finger: the palette, painting, the
// check, the first visit's rules and hand, the way from picture to picture, and the faults
// mended on the way.
#include <algorithm>
#include <optional>
#include <set>

#include "components/Hand.h"
#include "components/ProgressBarUI.h"
#include "engine/io/Resources.h"
#include "engine/ui/RectTransform.h"
#include "games/Areas/AreaShape.h"
#include "games/Areas/PaletteButton.h"
#include "tests/game/AreasFixture.h"

namespace {

using ::Areas::Controller;
using ::Areas::Painter;

// The fixture's picture set is handed to the scene while the scene loads, so a test that wants
// other pictures must change it before openGame.
class AreasPlay : public test::Areas {
 protected:
  /// Shows picture `index` of the list at once (the others count as shown).
  void show(Controller& c, std::size_t index) {
    // With the other pictures marked as shown, the draw in ShowToPaint has one left to choose. The
    // tests calling this win the scene first, because a first visit starts on picture 0.
    for (std::size_t i = 0; i < c.templates.size(); ++i) c.templates[i].played = i != index;
    // ShowToPaint puts up a new picture, so the old one is removed first; the frame afterwards
    // lets the change settle before a finger touches it.
    if (c.prefInstance) c.prefInstance->destroy();
    c.ShowToPaint();
    frames(1);
  }
  float barFill(const Controller& c) const { return c.progressBar->Fill(); }
  // Finds the part anywhere in a line, at level Warning or above.
  bool loggedWarning(const std::string& part) const {
    for (const auto& line : eng::log::lines())
      if (line.level >= eng::log::Level::Warning && line.text.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(AreasPlay, EveryAreaOfEveryPictureTakesTheTapAtItsSpot) {
  win(12);  // any paint sticks
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->templates.size(), pictures.pictures.size());
  for (std::size_t p = 0; p < c->templates.size(); ++p) {
    SCOPED_TRACE(pictures.pictures[p].name);
    show(*c, p);
    ASSERT_EQ(c->templateActive, static_cast<int>(p));
    const std::vector<Painter*> areas = c->areas();
    ASSERT_EQ(areas.size(), pictures.pictures[p].areas.size());
    // A picture starts with no colour chosen, so one is picked again after each show. Index 1
    // exists everywhere, as shipped palettes have at least four paints.
    tapPaint(*c, 1);
    for (std::size_t i = 0; i < areas.size(); ++i) {
      SCOPED_TRACE(areas[i]->object().name());
      // The areas are tapped in list order, so after tap i exactly the areas 0 to i are painted. A
      // tap caught by a neighbour leaves area i bare or paints a later one too early, and either
      // breaks the pattern.
      tapArea(*areas[i]);
      // That area took the paint, and no other.
      for (std::size_t j = 0; j < areas.size(); ++j) EXPECT_EQ(areas[j]->isPainted, j <= i) << areas[j]->object().name();
      EXPECT_EQ(fillOf(*areas[i]), colour(*c, 1));
    }
  }
}

TEST_F(AreasPlay, EverySoundTheGamePlaysHasItsRecipe) {
  // The clips are set once the scene is built, so there is no need to press play.
  Controller* c = openGame(false);
  ASSERT_NE(c, nullptr);
  std::vector<SoundClip> clips = c->areaSound;
  clips.push_back(c->colorClick);
  clips.push_back(c->backgroundSound);
  // Three area sounds and the two added above; a sound added to the list must be counted here too.
  ASSERT_EQ(clips.size(), 5u);
  for (const SoundClip& clip : clips) EXPECT_TRUE(eng::resources::find("sound/" + clip.name + ".sound")) << clip.name;
}

TEST_F(AreasPlay, WhereTwoAreasOverlapTheOneDrawnOverTakesThePaint) {
  win(12);
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  int overlaps = 0;
  for (std::size_t p = 0; p < c->templates.size(); ++p) {
    const ::Areas::PictureSpec& spec = pictures.pictures[p];
    SCOPED_TRACE(spec.name);
    // A point well inside an area and inside one drawn under it, and under no other area.
    std::optional<std::pair<std::size_t, eng::Vec2>> found;
    // Starts at 1 because the first area has nothing under it. The picture is searched in steps of
    // 3 px, and all three loops stop at the first point found.
    for (std::size_t upper = 1; upper < spec.areas.size() && !found; ++upper)
      for (float y = 0; y < spec.size.y && !found; y += 3)
        for (float x = 0; x < spec.size.x && !found; x += 3) {
          const eng::Vec2 at{x, y};
          // At least 6 px from the edge, so that rounding on the way to the screen and back cannot
          // move the tap out of the area.
          if (::Areas::edgeDistance(at, spec.areas[upper].outline) < 6 || !::Areas::insideOutline(at, spec.areas[upper].outline)) continue;
          bool under = false, over = false;
          // Areas before `upper` lie under it, later ones over it. A point that a later area
          // covers is no use, since that area would take the paint instead.
          for (std::size_t k = 0; k < spec.areas.size(); ++k) {
            if (k == upper || !::Areas::insideOutline(at, spec.areas[k].outline)) continue;
            (k < upper ? under : over) = true;
          }
          if (under && !over) found = std::make_pair(upper, at);
        }
    if (!found) continue;
    ++overlaps;
    show(*c, p);
    tapPaint(*c, 0);
    // From picture pixels, counted from the top left with y down, to world units round the frame's
    // middle with y up, at 100 px a unit. In a picture of 300 x 200 the point 200,70 becomes 0.5
    // to the right and 0.3 up.
    const eng::Vec2 world = c->frame->transform().position().xy() +
                            eng::Vec2{(found->second.x - spec.size.x / 2) / 100, (spec.size.y / 2 - found->second.y) / 100};
    tap(world);
    for (std::size_t k = 0; k < c->areas().size(); ++k) EXPECT_EQ(c->areas()[k]->isPainted, k == found->first) << c->areas()[k]->object().name();
  }
  // Pictures without a usable overlap are skipped above, so without this bar the test could pass
  // having tapped nothing.
  EXPECT_GE(overlaps, 5) << "most pictures lay areas over others";
}

TEST_F(AreasPlay, AFirstVisitStartsOnPictureZeroAndTheHandGoesFromItsPaintToItsFirstArea) {
  narrationLengths["Areas_Instruction"] = 4;
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->firstTime);
  EXPECT_EQ(c->templateActive, 0);
  EXPECT_EQ(count("narration:Areas_Instruction"), 1);
  EXPECT_EQ(suviPlays(*c), "talk") << "Suvi tells the child what to do";
  ASSERT_TRUE(c->hand);
  EXPECT_TRUE(c->hand->object().activeSelf());
  // It stands on the sixth paint, taps it, travels to the right sail's spot and taps there.
  const eng::Vec2 paint = c->colorButtons[5]->transform().position().xy();
  const eng::Vec2 sail = c->areas()[0]->SpotWorld();
  // Checked before more frames run, while the hand still rests on the paint where its round
  // begins.
  EXPECT_LT(eng::Vec2::distance(c->hand->transform().position().xy(), paint), 0.01f);
  // 250 frames are a little over 4 s, the length given to the instruction above.
  frames(60 * 4 + 10);
  EXPECT_LT(eng::Vec2::distance(c->hand->transform().position().xy(), sail), 0.01f);
  EXPECT_EQ(c->areas()[0]->correctColor, 5);
}

TEST_F(AreasPlay, OnAFirstVisitAWrongColourIsWipedUntilOneAreaIsRightAndThenTheHandShowsTheCheck) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->firstTime);
  Painter& sail = *c->areas()[0];
  // The first visit's rule: a wrong colour does not stay for the check but is wiped by the tap
  // itself, and the hand goes on showing the way.
  tapPaint(*c, wrongPaint(sail));
  tapArea(sail);
  EXPECT_FALSE(sail.isPainted) << "wiped at once";
  EXPECT_EQ(fillOf(sail), eng::Color::white());
  EXPECT_EQ(suviPlays(*c), "wrong");
  EXPECT_TRUE(c->hand->object().activeSelf());

  tapPaint(*c, sail.correctColor);
  tapArea(sail);
  EXPECT_TRUE(sail.isPainted);
  // One right area is enough to end the first visit's rules; it takes neither a finished picture
  // nor a check.
  EXPECT_FALSE(c->firstTime);
  EXPECT_FALSE(c->hand->object().activeSelf()) << "the hand steps back once the child has it";
  EXPECT_EQ(count("narration:Areas_Dots"), 1);

  // Now a wrong colour sticks until the check.
  Painter& other = *c->areas()[1];
  tapPaint(*c, wrongPaint(other));
  tapArea(other);
  EXPECT_TRUE(other.isPainted);
  EXPECT_EQ(fillOf(other), colour(*c, wrongPaint(other)));

  // With every area painted the hand comes back to tap the check button.
  for (std::size_t i = 2; i < c->areas().size(); ++i) {
    tapPaint(*c, c->areas()[i]->correctColor);
    tapArea(*c->areas()[i]);
  }
  ASSERT_TRUE(c->hand);
  EXPECT_TRUE(c->hand->object().activeSelf());
  frames(70);
  EXPECT_LT(eng::Vec2::distance(c->hand->transform().position().xy(), c->check->transform().position().xy()), 0.01f);
  EXPECT_EQ(count("narration:Areas_Check"), 1);
  // This check cannot pass, with area 1 wrong, and the hand goes all the same: a failed first
  // check counts as well.
  pressCheck(*c);
  frames(1);
  EXPECT_FALSE(c->hand) << "the hand is gone for good after the first check";
}

TEST_F(AreasPlay, AWonSceneHasNoHandAndAWrongColourSticksUntilTheCheckWipesIt) {
  // Marks the scene as won before it is opened, so the controller starts without the first visit's
  // rules.
  win(12);
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->firstTime);
  EXPECT_FALSE(c->hand->object().activeSelf());
  Painter& area = *c->areas()[0];
  tapPaint(*c, wrongPaint(area));
  tapArea(area);
  EXPECT_TRUE(area.isPainted);
  EXPECT_EQ(fillOf(area), colour(*c, wrongPaint(area)));
}

TEST_F(AreasPlay, PaintingNeedsAChosenColourAndTheLastColourAtCheckTimeCounts) {
  win(12);
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  Painter& area = *c->areas()[0];
  // With selectedColor at -1 a tap on an area does nothing, and it makes no dab either: the count
  // of two further down would show it.
  tapArea(area);
  EXPECT_FALSE(area.isPainted) << "no colour chosen yet";
  EXPECT_EQ(c->selectedColor, -1);

  // The chosen paint grows, says its name and clicks; the others are back to their size.
  tapPaint(*c, 2);
  tapPaint(*c, area.correctColor);
  EXPECT_EQ(c->selectedColor, area.correctColor);
  EXPECT_NEAR(c->colorButtons[static_cast<std::size_t>(area.correctColor)]->transform().localScale().x, Controller::kSelectedScale, 1e-5);
  // When the right colour is itself paint 2, both taps chose the same button and it stays large,
  // hence the two possible sizes.
  EXPECT_NEAR(c->colorButtons[2]->transform().localScale().x, area.correctColor == 2 ? Controller::kSelectedScale : 1.f, 1e-5);
  EXPECT_EQ(count("effect:PaintPick"), 2);
  // The last name spoken must be the chosen paint's, looked up in the picture's own palette.
  EXPECT_EQ(calls("narration:Colour_").back(), "narration:" + c->templates[static_cast<std::size_t>(c->templateActive)].colorNames[static_cast<std::size_t>(area.correctColor)]);

  // Painted wrong, then painted over right: only the colour at the check counts.
  tapPaint(*c, wrongPaint(area));
  tapArea(area);
  tapPaint(*c, area.correctColor);
  tapArea(area);
  EXPECT_EQ(fillOf(area), colour(*c, area.correctColor));
  // One dab for the wrong paint and one for the right: painting over counts as painting again.
  EXPECT_EQ(calls("effect:PaintDab").size(), 2u);
  // The other areas are still bare, so this check fails, and the area painted right must come
  // through it.
  pressCheck(*c);
  EXPECT_TRUE(area.isPainted) << "a right area keeps its paint through a failed check";
}

TEST_F(AreasPlay, AFailedCheckWipesOnlyTheWrongAreasAndTheBarStaysWhereItWas) {
  win(12);
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  std::vector<Painter*> areas = c->areas();
  // Three kinds of area are needed at once: one right, one wrong and at least one left bare.
  ASSERT_GE(areas.size(), 3u);
  tapPaint(*c, areas[0]->correctColor);
  tapArea(*areas[0]);
  tapPaint(*c, wrongPaint(*areas[1]));
  tapArea(*areas[1]);
  // areas[2] and the rest stay unpainted.
  pressCheck(*c);
  EXPECT_EQ(fillOf(*areas[0]), colour(*c, areas[0]->correctColor));
  EXPECT_TRUE(areas[0]->isPainted);
  // From 1 on the loop covers both the wrong area, which has been wiped, and those never painted;
  // after the check they look the same.
  for (std::size_t i = 1; i < areas.size(); ++i) {
    EXPECT_FALSE(areas[i]->isPainted) << i;
    EXPECT_EQ(fillOf(*areas[i]), eng::Color::white()) << i;
  }
  EXPECT_EQ(count("flash"), 1) << "the wrong-answer flash";
  EXPECT_EQ(suviPlays(*c), "wrong");
  EXPECT_EQ(c->iterationsDone, 0);
  // A second passes before the bar is read, so that a fill still on its way would show.
  frames(60);
  EXPECT_EQ(barFill(*c), 0.f);
  EXPECT_EQ(count("stars:80"), 0);
}

TEST_F(AreasPlay, ARightCheckBurstsStarsFillsTheBarHidesTheHintAndBringsAnotherPicture) {
  win(12);
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  const int first = c->templateActive;
  // Held as a Ref because the picture is replaced further down, and a plain pointer could then
  // point at a destroyed object.
  const eng::Ref<eng::Object> picture = c->prefInstance;
  paintRight(*c);
  pressCheck(*c);
  EXPECT_EQ(c->iterationsDone, 1);
  EXPECT_EQ(count("stars:80"), 1);
  EXPECT_EQ(count("effect:" + root().scorePointsSound.name), 1);
  EXPECT_EQ(suviPlays(*c), "ok");
  // The hint is the picture's last child, and its name is checked so that a change in the order of
  // the children is noticed.
  eng::Object* hint = picture->child(picture->childCount() - 1);
  EXPECT_EQ(hint->name(), "Hint");
  EXPECT_FALSE(hint->activeSelf());

  // Stops 10 frames short of the wait, where the finished picture must still be on the easel.
  frames(static_cast<int>(60 * Controller::kNextPictureSeconds) - 10);
  EXPECT_EQ(c->prefInstance, picture) << "the finished picture stays a moment";
  ASSERT_TRUE(waitForTheNextPicture(*c));
  EXPECT_NE(c->prefInstance, picture);
  EXPECT_NE(c->templateActive, first);
  EXPECT_EQ(c->selectedColor, -1) << "a new picture starts with no colour chosen";
  // One picture done out of `iterations`: with five, the bar stands at 0.2.
  EXPECT_NEAR(barFill(*c), 1.f / c->iterations, 1e-3);
  for (Painter* p : c->areas()) EXPECT_FALSE(p->isPainted);
}

TEST_F(AreasPlay, FivePicturesNoneTwiceWinTheGame) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  std::set<int> shown;
  for (int i = 0; i < c->iterations; ++i) {
    SCOPED_TRACE(i);
    // Noted before the check, as templateActive changes with the next picture. A set keeps each
    // index once, so a picture shown twice would leave it too small.
    shown.insert(c->templateActive);
    paintRight(*c);
    pressCheck(*c);
    // After the last picture the game ends and no other follows, so waiting there would run out
    // and fail.
    if (i + 1 < c->iterations) {
      ASSERT_TRUE(waitForTheNextPicture(*c));
    }
  }
  EXPECT_EQ(shown.size(), static_cast<std::size_t>(c->iterations));
  EXPECT_TRUE(c->gameFinished);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_TRUE((*profile.puzzleLock)[24]);
  EXPECT_EQ(count("stars:80"), c->iterations);
  EXPECT_EQ(count("stars:300"), 1) << "the end's burst";

  // Replay: the scene starts afresh, at once (it has been won now), every picture unseen.
  frames(30);
  eng::Object* replay = c->endPopUp->find("Panel/Replay");
  ASSERT_NE(replay, nullptr);
  // The button belongs to the canvas and its rectangle is already in screen pixels, so it is
  // pressed directly and not with tap, which takes a world point.
  const eng::Vec2 button = eng::RectTransform::of(*replay).screenRect().center();
  engine->input().press(button);
  frames(1);
  engine->input().release(button);
  const eng::Ref<Controller> played = *c;
  // Both halves are needed: until the old scene is gone controller() may still find the old
  // controller, and once it is gone the new one may not be there yet.
  ASSERT_TRUE(framesUntil([&] { return !played && controller(); }, 30));
  frames(2);
  c = controller();
  EXPECT_FALSE(c->transitionMode);
  EXPECT_FALSE(c->firstTime);
  EXPECT_EQ(c->iterationsDone, 0);
  // The one picture marked is the one now on the easel; the marks of the finished game are gone.
  EXPECT_EQ(std::count_if(c->templates.begin(), c->templates.end(), [](const ::Areas::ToPaint& t) { return t.played; }), 1);
}

TEST_F(AreasPlay, FingersAnywhereAtRandomLeaveTheGameWhole) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  eng::Random& r = engine->random();
  // A fixed seed makes the same taps on each run, so a failure can be repeated.
  r.setSeed(99);
  for (int i = 0; i < 1500 && !c->gameFinished; ++i) {
    const eng::Vec2 at{r.range(0.f, 1334.f), r.range(0.f, 750.f)};
    engine->input().press(at);
    frames(1);
    if (r.range(0, 3) == 0) {
      // Some presses wander up to 200 px each way, even off the screen, before the finger lifts
      // back where it went down.
      engine->input().move(at + eng::Vec2{r.range(-200.f, 200.f), r.range(-200.f, 200.f)});
      frames(1);
    }
    engine->input().release(at);
    frames(r.range(1, 4));
    ASSERT_TRUE(controller()) << "the scene is still the game";
    ASSERT_LE(c->iterationsDone, c->iterations);
    ASSERT_GE(c->selectedColor, -1);
    // The chosen index must fit the palette of the picture shown now, also after a change to one
    // with fewer paints.
    ASSERT_LT(c->selectedColor, static_cast<int>(c->templates[static_cast<std::size_t>(c->templateActive)].colors.size()));
  }
  // Warnings are allowed here; an error fails the test.
  for (const auto& line : eng::log::lines()) EXPECT_LT(line.level, eng::log::Level::Error) << line.text;
}

TEST_F(AreasPlay, ShowToPaintWithoutAHandOrWithTooFewPicturesNeverLoops) {
  // Two pictures for a game of five, on a first visit with the hand gone: the first visit's
  // picture 0 and the draw among pictures not shown must both come to an end.
  pictures.pictures.resize(2);
  Controller* c = openGame(false);
  ASSERT_NE(c, nullptr);
  // Play has not been pressed yet, so the hand is gone before the first visit could use it.
  c->canvasHand->destroy();
  ASSERT_TRUE(pressPlayAndWait(*c));
  frames(1);
  ASSERT_TRUE(c->firstTime);
  std::vector<int> shown;
  for (int i = 0; i < c->iterations; ++i) {
    SCOPED_TRACE(i);
    shown.push_back(c->templateActive);
    paintRight(*c);
    EXPECT_FALSE(c->firstTime) << "the first right area ends the first visit's rules, hand or no hand";
    pressCheck(*c);
    if (i + 1 < c->iterations) {
      ASSERT_TRUE(waitForTheNextPicture(*c));
    }
  }
  EXPECT_TRUE(c->gameFinished);
  // When both have been shown, the one just finished is barred, which leaves a single choice. That
  // makes the order certain although pictures are drawn.
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 0, 1, 0})) << "the two take turns, never the same twice running";
  EXPECT_TRUE(loggedWarning("all 2 pictures have been shown in this game; they are shown again"));
}

TEST_F(AreasPlay, APaletteButtonBeyondThePicturesColoursIsPutAwayAndCannotBeChosen) {
  win(12);
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  // Finds the shortest palette, the first one if several are equally short.
  std::size_t small = 0;
  for (std::size_t p = 0; p < pictures.pictures.size(); ++p)
    if (pictures.pictures[p].palette.size() < pictures.pictures[small].palette.size()) small = p;
  show(*c, small);
  const std::size_t colours = c->templates[small].colors.size();
  // The test means nothing unless some picture has fewer paints than there are buttons, so it
  // stops here if none has.
  ASSERT_LT(colours, c->colorButtons.size());
  for (std::size_t i = 0; i < c->colorButtons.size(); ++i) EXPECT_EQ(c->colorButtons[i]->object().activeSelf(), i < colours) << i;
  // Where a hidden paint stood a finger finds nothing; called anyway, the choice is refused.
  const eng::Vec2 hidden = c->colorButtons.back()->transform().position().xy();
  tap(hidden);
  EXPECT_EQ(c->selectedColor, -1);
  // The first call names a button that exists but has no paint in this picture, the second an
  // index beyond the buttons too. Neither may change the choice from -1.
  c->SelectColor(static_cast<int>(c->colorButtons.size()) - 1);
  c->SelectColor(99);
  EXPECT_EQ(c->selectedColor, -1);
  tapArea(*c->areas()[0]);
  EXPECT_FALSE(c->areas()[0]->isPainted);
  // The next picture with more paints brings its buttons back.
  show(*c, 0);
  for (const auto& b : c->colorButtons) EXPECT_TRUE(b->object().activeSelf());
}

TEST_F(AreasPlay, ASecondCheckWhileTheNextPictureWaitsCountsOnce) {
  win(12);
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  paintRight(*c);
  pressCheck(*c);
  frames(30);
  pressCheck(*c);
  tapArea(*c->areas()[0]);  // painting waits too
  pressCheck(*c);
  EXPECT_EQ(c->iterationsDone, 1);
  EXPECT_EQ(count("stars:80"), 1);
  // No flash either: a check made while the game waits is not judged at all, neither right nor
  // wrong.
  EXPECT_EQ(count("flash"), 0);
  ASSERT_TRUE(waitForTheNextPicture(*c));
  frames(60);
  // Had the second or third check counted, the bar would stand at 2 or 3 parts instead of one.
  EXPECT_NEAR(barFill(*c), 1.f / c->iterations, 1e-3);
}

TEST_F(AreasPlay, APictureKnowsItsOwnerWhenItIsCreated) {
  // The list's order is the controller's, not the templates': swapped after the scene was
  // built, each picture made must still point its areas at its own place in the list.
  win(12);
  Controller* c = openGame(false);
  ASSERT_NE(c, nullptr);
  // Done after the scene is built but before play, so the first picture is already made from the
  // changed list.
  std::swap(c->templates[0], c->templates[3]);
  ASSERT_TRUE(pressPlayAndWait(*c));
  frames(1);
  // 0 and 3 have changed places, while 5 was left alone for comparison.
  for (std::size_t p : {0u, 3u, 5u}) {
    SCOPED_TRACE(p);
    show(*c, p);
    for (Painter* area : c->areas()) EXPECT_EQ(area->owner, static_cast<int>(p));
    paintRight(*c);
    pressCheck(*c);
    // Three right checks stay below the game's five, so another picture always follows and the
    // game is unlocked for the next show.
    ASSERT_TRUE(waitForTheNextPicture(*c));
  }
  EXPECT_EQ(c->iterationsDone, 3) << "every picture painted in its own palette's right colours passed";
}

}  // namespace
