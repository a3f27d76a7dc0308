// The paint shop played in the headless engine: the lists, dragging buckets into the cart,
// checking and undoing, the hand, what is said, the win, and the faults its first version had.
#include <numeric>
#include <set>

#include "engine/core/Log.h"
#include "engine/input/Keys.h"
#include "games/ShopList/DragDropShop.h"
#include "tests/game/ShopListFixture.h"

namespace {

using ShopListPlay = test::ShopList;
using ::ShopList::Controller;
using ::ShopList::kPaints;
namespace L = ::ShopList::layout;

// The tolerance, in world units, when a hand, a bucket or a burst of stars is compared with the
// place it should be at.
constexpr float kNear = 0.05f;

TEST_F(ShopListPlay, AListShowsThreeDifferentPaintsEachWithItsNumberAsDigitAndDots) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->lines(), 3);
  std::set<int> paints;
  for (int line = 0; line < 3; ++line) {
    SCOPED_TRACE(line);
    const int p = c->lineColour(line);
    paints.insert(p);
    // The number of a line is kept in two views: by line in number() and by paint in shoppingList.
    // The two must agree, because the cart is counted by paint while the board shows lines.
    const int n = c->number(line);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, c->max - 1);
    EXPECT_EQ(c->shoppingList[static_cast<std::size_t>(p)], n);
    const eng::Image* item = line == 0 ? c->item_1.get() : line == 1 ? c->item_2.get() : c->item_3.get();
    EXPECT_EQ(item->sprite, c->items[static_cast<std::size_t>(p)]);
    const ::ShopList::ListNumber* text = line == 0 ? c->firstText.get() : line == 1 ? c->secondText.get() : c->thirdText.get();
    EXPECT_EQ(text->picture(), "shoplist/digit_" + std::to_string(n));
    EXPECT_EQ(text->colour(), c->paintColors[static_cast<std::size_t>(p)]);
    // Each active dot adds 1, since the bool converts to an int; a dot whose parent is hidden does
    // not count.
    int dots = 0;
    for (const auto& d : c->lineDots[static_cast<std::size_t>(line)]) dots += d->object().activeInHierarchy();
    EXPECT_EQ(dots, n) << "as many dots as the number, for a child who counts";
  }
  EXPECT_EQ(paints.size(), 3u);
  // Equal sums mean that no paint outside the three lines has a count of its own.
  EXPECT_EQ(std::accumulate(c->shoppingList.begin(), c->shoppingList.end(), 0), c->first + c->second + c->third);
}

TEST_F(ShopListPlay, TheListIsSaidAfterTheInstructionLineByLineWhileKeldTalks) {
  // The lengths are set before the shop opens, because the narration starts while it does. The
  // number and paint clips are given no length here, so the talking is expected to last 3 + 1 = 4
  // seconds.
  narrationLengths["PaintShopping_Instruction"] = 3;
  narrationLengths["PaintShopping_List"] = 1;
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  std::vector<std::string> expected = {"narration:PaintShopping_Transition", "narration:PaintShopping_Instruction",
                                       "narration:PaintShopping_List"};
  // Each line is said as its number and then its paint, so the whole sequence is three opening
  // clips and six more.
  for (int line = 0; line < 3; ++line) {
    expected.push_back("narration:Number" + std::to_string(c->number(line)));
    expected.push_back("narration:" + c->paintNarrations[static_cast<std::size_t>(c->lineColour(line))]);
  }
  EXPECT_EQ(calls("narration:"), expected) << "the root does not say the instruction a second time";
  EXPECT_EQ(keldPlays(), "talk");
  // Four seconds at 60 frames each, with five frames to spare.
  frames(60 * 4 + 5);
  EXPECT_EQ(keldPlays(), "idle");

  // A tap on the list says it again at once; a tap on a shelf bucket says its paint's name.
  callLog.clear();
  tap(L::kBoardCentre);
  EXPECT_EQ(calls("stop:"), std::vector<std::string>{"stop:4"});
  // The first two clips belong to the opening of the game; a repeat starts at PaintShopping_List.
  expected.erase(expected.begin(), expected.begin() + 2);
  EXPECT_EQ(calls("narration:"), expected);
  EXPECT_EQ(keldPlays(), "talk");
  callLog.clear();
  tap(bucketAt(::ShopList::DBLUE));
  EXPECT_EQ(calls("narration:"), std::vector<std::string>{"narration:Colour_DarkBlue"});
  EXPECT_EQ(cart().total(), 0) << "a tap puts nothing in the cart";
}

TEST_F(ShopListPlay, RngListDrawsThreeDifferentPaintsAndEveryPaintTheLastOneToo) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  std::set<int> seen;
  std::set<int> numbers;
  // If the draw is even, a paint is in a list of three out of ten with a chance of 0.3. Missing it
  // 400 times running is practically impossible, so a paint absent from `seen` points to a wrong
  // range.
  for (int draw = 0; draw < 400; ++draw) {
    c->CleanShoppingList();
    c->RandomizeShopList();
    std::set<int> lists;
    for (int line = 0; line < 3; ++line) {
      lists.insert(c->lineColour(line));
      numbers.insert(c->number(line));
    }
    ASSERT_EQ(lists.size(), 3u) << "draw " << draw;
    seen.insert(lists.begin(), lists.end());
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kPaints));
  EXPECT_TRUE(seen.count(::ShopList::DBLUE)) << "the last paint is in the range too";
  // The comparison is exact, so a 0 or a 4 drawn even once fails it as surely as a number that
  // does not come up.
  EXPECT_EQ(numbers, (std::set<int>{1, 2, 3})) << "1 to max - 1, both ends";
}

TEST_F(ShopListPlay, TwoSeedsDrawDifferentLists) {
  startGame();
  std::vector<std::vector<int>> lists;
  for (std::uint32_t seed : {1u, 2u}) {
    // The seed has to be set after the game has started and before the shop is loaded. open() does
    // both in one go and leaves no room for it, so its steps are written out here.
    engine->random().setSeed(seed);
    ManagerScenes::LoadScene(kGameID);
    frames(2);
    Controller* c = controller();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(pressPlayAndWait(*c));
    std::vector<int> list;
    // A list becomes six integers, paint and number by turns, so that two lists can be compared as
    // a whole.
    for (int line = 0; line < 3; ++line) list.insert(list.end(), {c->lineColour(line), c->number(line)});
    lists.push_back(list);
    ManagerScenes::LoadScene("Menu");
    frames(3);
  }
  EXPECT_NE(lists[0], lists[1]);
}

TEST_F(ShopListPlay, ABucketDraggedIntoTheCartLandsInItsFirstPlaceAndIsCounted) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  const int paint = c->lineColour(0);
  // The finger stops short of the cart and stays down, so the bucket can be examined while it is
  // carried.
  pressAndMove(bucketAt(paint), bucketAt(paint) + eng::Vec2{0.6f, 0.3f});
  // The bucket under the finger is the shelf bucket's picture, at the finger.
  ASSERT_TRUE(c->dragging->activeSelf());
  EXPECT_EQ(c->dragging->get<eng::SpriteRenderer>()->sprite, c->items[static_cast<std::size_t>(paint)]);
  EXPECT_NEAR(eng::Vec2::distance(c->dragging->transform().position().xy(), bucketAt(paint) + eng::Vec2{0.6f, 0.3f}), 0, kNear);
  EXPECT_TRUE(c->guide);

  // The drag goes on from where the finger stopped, without a second press. The steps run from 1/8
  // to 8/8 and end exactly on the cart.
  for (int i = 1; i <= 8; ++i) {
    engine->input().move(screen(eng::Vec2::lerp(bucketAt(paint) + eng::Vec2{0.6f, 0.3f}, cartAt(), i / 8.f)));
    frames(1);
  }
  // The finger is still down: the bucket lands on reaching the cart and does not wait for the
  // release.
  frames(2);
  EXPECT_EQ(cartPictures(), std::vector<std::string>{c->items[static_cast<std::size_t>(paint)]});
  EXPECT_EQ(cart().shopList[static_cast<std::size_t>(paint)], 1);
  EXPECT_EQ(count("effect:BucketClonk"), 1);
  EXPECT_FALSE(c->dragging->activeSelf()) << "the bucket left the finger for the cart";
  // Letting go after the landing must not count the bucket again, so both counts stay at 1.
  engine->input().release(screen(cartAt()));
  frames(1);
  EXPECT_EQ(cart().total(), 1);
  EXPECT_EQ(c->bucketsInCart(), 1);
}

TEST_F(ShopListPlay, ABucketHiddenInsideTheCartsAreaCountsAsLeavingIt) {
  // The dragged bucket is hidden the moment it lands; its going must end its stay over the cart,
  // or the finger moving on and letting go there would put a second picture in the cart.
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  const int paint = c->lineColour(1);
  pressAndMove(bucketAt(paint), cartAt());
  // Gives the landing and the hiding of the dragged bucket time to be noticed before the finger
  // moves again.
  frames(2);
  ASSERT_EQ(cart().total(), 1);
  EXPECT_FALSE(c->mouseOnCart) << "hidden inside the area is out of it";
  engine->input().move(screen(cartAt() + eng::Vec2{0.5f, -0.4f}));
  frames(3);
  engine->input().release(screen(cartAt() + eng::Vec2{0.5f, -0.4f}));
  frames(2);
  EXPECT_EQ(c->bucketsInCart(), 1);
  EXPECT_EQ(cart().total(), 1);
  EXPECT_FALSE(c->mouseOnCart);
}

TEST_F(ShopListPlay, ABucketLetGoOverTheCartTheMomentItArrivesLandsInIt) {
  // A quick flick: the finger reaches the cart and lifts in the same frame, before any physics
  // step has seen the bucket there.
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  const int paint = c->lineColour(0);
  engine->input().press(screen(bucketAt(paint)));
  frames(1);
  // No frame is run between the move and the release, so the game handles both in one frame.
  engine->input().move(screen(cartAt()));
  engine->input().release(screen(cartAt()));
  frames(1);
  EXPECT_EQ(c->bucketsInCart(), 1);
  EXPECT_EQ(cart().shopList[static_cast<std::size_t>(paint)], 1);
  EXPECT_FALSE(c->dragging->activeSelf());
  // The physics steps that run in these frames come after the landing, and must not report the
  // same bucket a second time.
  frames(3);
  EXPECT_EQ(cart().total(), 1) << "and once only";
}

TEST_F(ShopListPlay, ABucketDroppedAwayFromTheCartGoesBackAndTheNextAppearsUnderTheFinger) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  drag(bucketAt(c->lineColour(0)), awayFromCart());
  EXPECT_EQ(cart().total(), 0);
  EXPECT_TRUE(cartPictures().empty());
  EXPECT_FALSE(c->dragging->activeSelf());
  EXPECT_EQ(count("effect:BucketClonk"), 0);

  // After a bucket went into the cart, the next one pressed on the shelf stays in the finger:
  // it does not show up where the last one went and land there by itself.
  buy(c->lineColour(0));
  ASSERT_EQ(cart().total(), 1);
  // The finger presses and keeps still. Six frames are enough to show a bucket that still stood at
  // the last drop point, since it would land and raise the total to 2.
  engine->input().press(screen(bucketAt(c->lineColour(1))));
  frames(6);
  EXPECT_EQ(cart().total(), 1);
  EXPECT_TRUE(c->dragging->activeSelf());
  EXPECT_NEAR(eng::Vec2::distance(c->dragging->transform().position().xy(), bucketAt(c->lineColour(1))), 0, kNear);
  engine->input().release(screen(bucketAt(c->lineColour(1))));
  frames(1);
  EXPECT_EQ(cart().total(), 1);
}

TEST_F(ShopListPlay, UndoTakesTheLastBucketOutAndOnAnEmptyCartChangesNothing) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  // With nothing to take out there is no sound and the total stays at 0 instead of falling below
  // it.
  pressUndo();
  EXPECT_EQ(cart().total(), 0);
  EXPECT_EQ(count("effect:BucketClonk"), 0);
  const int a = c->lineColour(0), b = c->lineColour(1);
  buy(a);
  buy(b, 2);
  ASSERT_EQ(cartPictures(), (std::vector<std::string>{c->items[static_cast<std::size_t>(a)], c->items[static_cast<std::size_t>(b)],
                                                      c->items[static_cast<std::size_t>(b)]}));
  // The cart holds a, b, b. Undo works from the end, so one b goes and the counts become one each.
  pressUndo();
  EXPECT_EQ(cartPictures(), (std::vector<std::string>{c->items[static_cast<std::size_t>(a)], c->items[static_cast<std::size_t>(b)]}));
  EXPECT_EQ(cart().shopList[static_cast<std::size_t>(b)], 1);
  EXPECT_EQ(cart().shopList[static_cast<std::size_t>(a)], 1);
  // Two buckets are left and undo is pressed three times; the last press meets an empty cart.
  pressUndo();
  pressUndo();
  pressUndo();
  EXPECT_TRUE(cartPictures().empty());
  EXPECT_EQ(cart().total(), 0);
  EXPECT_EQ(c->iterationsDone, 0) << "undo checks nothing";
}

TEST_F(ShopListPlay, ACartFilledAsListedIsRightAndANewListComes) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  fillAsListed();
  // Emptied after the filling, so the counts below belong to the check alone and not to the
  // buckets' sounds.
  callLog.clear();
  pressCheck();
  EXPECT_EQ(c->iterationsDone, 1);
  EXPECT_FALSE(c->hand) << "the hand goes at the first check";
  EXPECT_EQ(count("starsAt:90"), 1);
  ASSERT_FALSE(starsAt.empty());
  EXPECT_NEAR(eng::Vec2::distance(starsAt.back().xy(), L::kCheckAt), 0, kNear) << "where the finger pressed";
  EXPECT_EQ(count("effect:ScorePoints"), 1);
  const std::vector<std::string> said = calls("narration:");
  // One clip of praise, the opening of the list and two clips for each of three lines make 8. The
  // assertion also guards the two indexed reads below.
  ASSERT_GE(said.size(), 8u);
  // rfind with position 0 tests just the start of the string, so whichever GoodLevel clip is
  // chosen will do.
  EXPECT_EQ(said[0].rfind("narration:GoodLevel", 0), 0u) << said[0];
  EXPECT_EQ(said[1], "narration:PaintShopping_List") << "the new list after the praise";
  // The list's narration has been asked for by now, yet the gesture for a right cart must not be
  // replaced by talking.
  EXPECT_EQ(keldPlays(), "ok");
  EXPECT_TRUE(cartPictures().empty());
  EXPECT_EQ(cart().total(), 0);
  EXPECT_EQ(c->firstAnimator->currentState(), "growPaintList");
  // Adds 1 for a paint with a count above 0. Counts left over from the old list would push the
  // result past 3.
  int asked = 0;
  for (int p = 0; p < kPaints; ++p) asked += c->shoppingList[static_cast<std::size_t>(p)] > 0;
  EXPECT_EQ(asked, 3) << "the old list is gone, the new one asks for three paints";
  EXPECT_EQ(std::accumulate(c->shoppingList.begin(), c->shoppingList.end(), 0), c->first + c->second + c->third);
  EXPECT_TRUE(calls("narration:WrongLevel").empty());
}

TEST_F(ShopListPlay, AWrongCartIsEmptiedAndTheListStays) {
  struct Case {
    const char* what;
    int extraOfLine;  // one more bucket of this line's paint (-1: none)
    bool unlisted;    // a bucket of a paint not on the list
    int shortOfLine;  // one bucket fewer of this line's paint (-1: none)
  };
  for (const Case k : {Case{"an extra bucket of a listed paint", 0, false, -1}, Case{"a bucket of a paint not on the list", -1, true, -1},
                       Case{"a bucket short", -1, false, 2}, Case{"an empty cart", -2, false, -1}}) {
    SCOPED_TRACE(k.what);
    Controller* c = open();
    ASSERT_NE(c, nullptr);
    // A copy, so that it can be compared after the check with the list the controller holds then.
    const std::array<int, kPaints> list = c->shoppingList;
    // A value of -2 skips the filling altogether and, being below 0, adds no extra bucket either,
    // which leaves the cart empty.
    if (k.extraOfLine != -2)
      for (int line = 0; line < c->lines(); ++line) buy(c->lineColour(line), c->number(line) - (line == k.shortOfLine ? 1 : 0));
    // Comes on top of a correct filling. Even with three lines of 3 that makes 10 buckets, which
    // fit in the 12 places, so the cart is wrong by its contents and not for want of room.
    if (k.extraOfLine >= 0) buy(c->lineColour(k.extraOfLine));
    if (k.unlisted) buy(unlisted());
    callLog.clear();
    pressCheck();
    EXPECT_EQ(c->iterationsDone, 0);
    EXPECT_EQ(keldPlays(), "wrong");
    EXPECT_EQ(calls("narration:WrongLevel").size(), 1u);
    EXPECT_EQ(count("flash"), 1);
    EXPECT_EQ(count("starsAt:90"), 0);
    EXPECT_TRUE(cartPictures().empty());
    EXPECT_EQ(cart().total(), 0);
    EXPECT_EQ(c->shoppingList, list) << "the same list to try again";
    EXPECT_FALSE(c->hand) << "the hand goes at the first check, right or wrong";
    // and it can be filled again and be right
    fillAsListed();
    // A wrong check must leave nothing behind that would spoil the next one: the same list filled
    // properly counts as the first success.
    pressCheck();
    EXPECT_EQ(c->iterationsDone, 1);
    // Leaves the shop, so the next case opens a fresh scene with the count back at 0.
    ManagerScenes::LoadScene("Menu");
    frames(3);
  }
}

TEST_F(ShopListPlay, AFullCartTakesNoMoreBucketsSoItCountsOnlyWhatItShows) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  const int slots = static_cast<int>(c->itemListCart.size());
  ASSERT_EQ(slots, 12);
  const int paint = c->lineColour(0);
  // Filled with one paint, whatever the list says: room is limited by places, not by what is asked
  // for.
  buy(paint, slots);
  ASSERT_EQ(c->bucketsInCart(), slots);
  // The thirteenth bucket is refused: no picture, no count and, as the sounds show, no clonk.
  buy(paint);
  EXPECT_EQ(c->bucketsInCart(), slots);
  EXPECT_EQ(cart().total(), slots) << "a bucket the cart cannot show is not counted either";
  EXPECT_EQ(count("effect:BucketClonk"), slots);
  // Taken out down to what the list asks, the cart is right.
  while (c->bucketsInCart() > c->number(0)) pressUndo();
  for (int line = 1; line < c->lines(); ++line) buy(c->lineColour(line), c->number(line));
  pressCheck();
  EXPECT_EQ(c->iterationsDone, 1);
}

TEST_F(ShopListPlay, TheHandCarriesABucketOfEachLineFromTheShelfAllTheWayToTheCart) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->hand);
  const ::ShopList::HandBucket& carried = *c->handBucket;
  for (int line = 0; line < 2; ++line) {
    SCOPED_TRACE(line);
    const eng::Vec2 start = bucketAt(c->lineColour(line));
    const eng::Vec2 slot = c->itemListCart[static_cast<std::size_t>(line)]->transform().position().xy();
    EXPECT_NEAR(eng::Vec2::distance(c->hand->transform().position().xy(), start), 0, kNear);
    EXPECT_FALSE(carried.carrying());
    // The waits in this loop follow the hand's own timing: a second on the bucket, up to two on
    // the way and a rest. They have to stay in step with it, because the next round expects the
    // hand at its start and not yet carrying.
    frames(60 + 5);  // it presses on the bucket and sets off with it
    EXPECT_TRUE(carried.carrying());
    EXPECT_EQ(carried.picture->sprite, c->items[static_cast<std::size_t>(c->lineColour(line))]);
    frames(2 * 60);
    // Wider than kNear: the hand has to reach the place, not stop exactly on it.
    EXPECT_LT(eng::Vec2::distance(c->hand->transform().position().xy(), slot), 0.8f) << "it arrives at the cart";
    EXPECT_FALSE(carried.carrying()) << "and lets the bucket go there";
    frames(30);  // rests, then the next line
  }
}

TEST_F(ShopListPlay, TheHandTapsTheCheckOnceTheCartHoldsAsManyBucketsAsTheList) {
  // The invitation starts once, when the cart first holds enough: started again every frame the
  // hand would never reach its tap.
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  std::vector<double> taps;
  // Records the time of each Click event of the hand's animation, so the rhythm of the taps can be
  // measured.
  c->hand->animator->eventFired.subscribe([&](const eng::AnimationEvent& e) {
    if (e.name == "Click") taps.push_back(engine->time().realtime());
  });
  // Everything but the last bucket, then the last one brought in frame by frame.
  int last = c->lines() - 1;
  // The last line gets one bucket fewer, so the total is one short of the list and the invitation
  // must not have begun.
  for (int line = 0; line < c->lines(); ++line) buy(c->lineColour(line), c->number(line) - (line == last ? 1 : 0));
  ASSERT_FALSE(c->invitingCheck());
  engine->input().press(screen(bucketAt(c->lineColour(last))));
  frames(1);
  engine->input().move(screen(cartAt()));
  // Stops at the frame in which the invitation begins, so the start time taken next is close to
  // the true one. A fixed wait would shift the first tap's measured delay.
  ASSERT_TRUE(framesUntil([&] { return c->invitingCheck(); }, 10));
  const double t0 = engine->time().realtime();
  engine->input().release(screen(cartAt()));
  EXPECT_NEAR(eng::Vec2::distance(c->hand->transform().position().xy(), L::kCheckAt), 0, kNear);
  // Within five seconds taps are due at about 1, 3 and 5. The last falls on the edge of the wait,
  // which is why two are enough below.
  frames(60 * 5);
  ASSERT_GE(taps.size(), 2u) << "a tap a second after, then one every two seconds";
  EXPECT_NEAR(taps[0] - t0, 1, 0.1);
  EXPECT_NEAR(taps[1] - taps[0], 2, 0.1);
  EXPECT_NEAR(eng::Vec2::distance(c->hand->transform().position().xy(), L::kCheckAt), 0, kNear) << "the demonstration waits meanwhile";
  // A bucket taken out again: the hand goes back to showing the drags.
  pressUndo();
  frames(1);
  EXPECT_FALSE(c->invitingCheck());
  // Long enough for the hand to leave the button and be under way with a drag again.
  frames(60 * 4);
  EXPECT_GT(eng::Vec2::distance(c->hand->transform().position().xy(), L::kCheckAt), 1.f);
}

TEST_F(ShopListPlay, TheLastListWinsAndAfterItTheButtonsAndShelfOnlyLookPressed) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->iterations, 4);
  // Four lists in a row; the check before each makes sure that the game does not end early.
  for (int list = 0; list < c->iterations; ++list) {
    SCOPED_TRACE(list);
    ASSERT_FALSE(c->gameFinished);
    fillAsListed();
    pressCheck();
    EXPECT_EQ(c->iterationsDone, list + 1);
  }
  EXPECT_TRUE(c->gameFinished);
  EXPECT_TRUE(c->win);
  EXPECT_TRUE(c->victory);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  // The entry is at twice the game's number, here 2 * 10 = 20.
  EXPECT_TRUE((*profile.puzzleLock)[2 * kGameID]);
  EXPECT_TRUE(cartPictures().empty());

  // Under the pop-up nothing can be pressed; without it the buttons would still only tint.
  c->endPopUp->setActive(false);
  callLog.clear();
  engine->input().press(screen(L::kCheckAt));
  frames(1);
  const eng::Object* check = c->basket->child(1);
  // The tint answers the press even though the game is over; it must return to white on release.
  EXPECT_EQ(check->get<eng::SpriteRenderer>()->color, (eng::Color{0.7f, 0.7f, 0.7f, 1}));
  engine->input().release(screen(L::kCheckAt));
  frames(1);
  EXPECT_EQ(check->get<eng::SpriteRenderer>()->color, eng::Color::white());
  // Neither undo nor a full drag to the cart may have an effect now: the cart stays empty, no
  // bucket is left in the finger and the number of lists done stays at 4.
  pressUndo();
  drag(bucketAt(0), cartAt());
  EXPECT_EQ(c->iterationsDone, c->iterations);
  EXPECT_EQ(cart().total(), 0);
  EXPECT_FALSE(c->dragging->activeSelf());
  EXPECT_TRUE(calls("narration:").empty());
  EXPECT_EQ(count("starsAt:90"), 0);
}

TEST_F(ShopListPlay, AShelfOfFewerThanThreePaintsGivesAShorterListNotAnEndlessDraw) {
  struct Case {
    std::vector<int> onSale;
  };
  for (const Case& k : {Case{{::ShopList::RED, ::ShopList::DBLUE}}, Case{{::ShopList::GREEN}}}) {
    SCOPED_TRACE(k.onSale.size());
    // The fixture's scene builder reads `content` when the shop is loaded, so the shelf has to be
    // changed before open().
    for (int p = 0; p < kPaints; ++p)
      content.paints[static_cast<std::size_t>(p)].present = std::find(k.onSale.begin(), k.onSale.end(), p) != k.onSale.end();
    Controller* c = open();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->lines(), static_cast<int>(k.onSale.size()));
    // Runs over all three lines, not just those in use: an unused line must report a negative
    // paint and a number of 0, and its picture must be hidden.
    for (int line = 0; line < 3; ++line) {
      const bool used = line < c->lines();
      EXPECT_EQ(c->lineColour(line) >= 0, used);
      EXPECT_EQ(c->number(line) > 0, used);
      const eng::Image* item = line == 0 ? c->item_1.get() : line == 1 ? c->item_2.get() : c->item_3.get();
      EXPECT_EQ(item->object().activeInHierarchy(), used);
    }
    // A paint without an entry has an empty picture name. Its bucket is hidden but keeps its place
    // among the shelf's children, so the index still equals the paint.
    for (int p = 0; p < kPaints; ++p)
      EXPECT_EQ(c->bookshelf->child(static_cast<std::size_t>(p))->activeSelf(), c->items[static_cast<std::size_t>(p)].size() > 0);
    fillAsListed();
    pressCheck();
    EXPECT_EQ(c->iterationsDone, 1) << "a short list is still played";
    ManagerScenes::LoadScene("Menu");
    frames(3);
  }
  // With no paint at all there is nothing to draw a list from. The scene is not built and no
  // controller exists, in contrast to the short lists above.
  for (auto& p : content.paints) p.present = false;
  eng::log::clear();
  startGame();
  ManagerScenes::LoadScene(kGameID);
  frames(2);
  EXPECT_EQ(controller(), nullptr);
  EXPECT_TRUE(eng::log::contains("Paint shop: the scene is refused"));
}

TEST_F(ShopListPlay, TheSpaceKeyDrawsANewListOnlyForADeveloper) {
  for (bool developer : {false, true}) {
    SCOPED_TRACE(developer);
    engine->settings().developer = developer;
    Controller* c = open();
    ASSERT_NE(c, nullptr);
    buy(c->lineColour(0));
    // The seed is changed in both rounds, so an unchanged list in the first means that nothing was
    // drawn, not that the same list came up again.
    engine->random().setSeed(developer ? 7 : 99);  // the next draw differs from the one on show
    const std::array<int, kPaints> list = c->shoppingList;
    // Down and up are pushed in separate frames, so the game sees the key held for one.
    engine->input().pushKey(eng::Key::Space, true);
    frames(1);
    engine->input().pushKey(eng::Key::Space, false);
    frames(1);
    EXPECT_EQ(c->shoppingList != list, developer);
    // A new list also empties the cart; without it the one bucket bought stays.
    EXPECT_EQ(cart().total(), developer ? 0 : 1);
    ManagerScenes::LoadScene("Menu");
    frames(3);
  }
}

TEST_F(ShopListPlay, ReplayReloadsTheShop) {
  Controller* c = open();
  ASSERT_NE(c, nullptr);
  // A reference that turns false once the controller is gone. The plain pointer `c` cannot tell
  // that and must not be used after the reload.
  const eng::Ref<Controller> played = *c;
  c->End(true);
  frames(2);
  c->Restart();
  frames(3);
  // Looked up afresh in the scene now active, whose controller starts with no lists done.
  Controller* again = controller();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(played) << "a new scene";
  EXPECT_EQ(again->iterationsDone, 0);
  EXPECT_FALSE(again->gameFinished);
}

}  // namespace
