// The memory cards played in the real scene with a finger: turning cards, pairs and wrong pairs,
// the hand, a finished table's cheer, zoom and next deal, and the end.
#include <algorithm>
#include <set>

#include "tests/game/FindPairsFixture.h"

namespace {

class FindPairsPlay : public test::FindPairs {};

TEST_F(FindPairsPlay, TheFirstTableIsTwoPairsFaceDownAndEachCardNamesItsPicture) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(dealt(), (std::vector<int>{0, 1, 2, 3}));
  std::multiset<int> ids;
  for (int p : dealt()) {
    EXPECT_TRUE(card(p).hidden);
    EXPECT_TRUE(card(p).back->activeSelf());
    EXPECT_FALSE(card(p).front->activeSelf());
    ids.insert(card(p).id);
  }
  EXPECT_EQ(ids, (std::multiset<int>{0, 0, 1, 1}));
  for (int p = 4; p < static_cast<int>(c->cards.size()); ++p) EXPECT_FALSE(c->cards[static_cast<std::size_t>(p)]->activeSelf());

  callLog.clear();
  ASSERT_TRUE(turnUp(0));
  EXPECT_TRUE(card(0).front->activeSelf());
  EXPECT_FALSE(card(0).back->activeSelf());
  EXPECT_EQ(count("effect:CardFlip"), 1) << "at the turn's half-way mark";
  EXPECT_EQ(count("narration:" + c->images[static_cast<std::size_t>(card(0).id)].narration), 1);
  EXPECT_EQ(c->lastPos, 0);
}

TEST_F(FindPairsPlay, APairStaysUpScoresAndCannotBeTakenAgain) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  const int a = 0, b = partner(0);
  tap(a);
  tap(a);  // a second tap while it turns: not a second card of the attempt
  // Each tap lasts two frames, one for the press and one for the release, so the second falls
  // within the turn the first began. The card must ignore it: lastPos still names this place and
  // the flip sound has played once.
  ASSERT_TRUE(framesUntil([&] { return !card(a).fliping; }, 60));
  EXPECT_EQ(c->lastPos, a);
  EXPECT_EQ(count("effect:CardFlip"), 1);
  ASSERT_TRUE(turnUp(b));
  EXPECT_EQ(c->score, c->pointsPair);
  EXPECT_EQ(c->pairsFound, 1);
  EXPECT_EQ(c->lastFliped, -1);
  EXPECT_EQ(count("starsAt:" + std::to_string(Controller::kPairStars)), 1);
  // The glow bursts behind both cards.
  frames(2);
  for (int p : {a, b}) EXPECT_EQ(card(p).anim->currentState(), "Action") << p;

  frames(120);
  callLog.clear();
  tap(a);
  tap(b);
  frames(30);
  EXPECT_FALSE(card(a).hidden);
  EXPECT_FALSE(card(b).hidden);
  EXPECT_EQ(count("effect:CardFlip"), 0) << "matched cards stay up";
  EXPECT_EQ(c->lastFliped, -1);
}

TEST_F(FindPairsPlay, TwoCardsThatDifferTurnBackAfterTheWaitWhileAnotherCanBeTaken) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  // There are four cards with two pictures: if place 0 shows X, wrong is the first place with Y
  // and third is the other Y. They match, yet no pair may form while wrong is still up from the
  // failed attempt; it forms later, when wrong is turned again.
  const int a = 0, wrong = partner(0, false), third = partner(wrong);
  ASSERT_TRUE(turnUp(a));
  ASSERT_TRUE(turnUp(wrong));
  EXPECT_EQ(count("effect:DuckError"), 1);
  EXPECT_EQ(braxPlays(), "wrong");
  EXPECT_EQ(c->score, 0);
  EXPECT_EQ(c->lastFliped, -1);

  // While the two wait face up, a third card starts a new attempt.
  ASSERT_TRUE(turnUp(third));
  EXPECT_EQ(c->lastPos, third);
  EXPECT_FALSE(card(a).hidden);

  ASSERT_TRUE(framesUntil([&] { return card(a).hidden && card(wrong).hidden && !card(a).fliping && !card(wrong).fliping; },
                          static_cast<int>(60 * (c->waitTimeOnError + 1))));
  EXPECT_TRUE(card(a).back->activeSelf());
  EXPECT_FALSE(card(wrong).front->activeSelf());
  EXPECT_FALSE(card(third).hidden) << "the new attempt's card stays up";
  // The card turned back plays on: with the third card it makes a pair.
  ASSERT_TRUE(turnUp(wrong));
  EXPECT_EQ(c->score, c->pointsPair);
}

TEST_F(FindPairsPlay, TheHandShowsTheLastPairDealtAndGoesForGoodAtTheFirstPair) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  frames(75);  // past its one second
  Hand* h = hand();
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->object().activeSelf());
  ASSERT_TRUE(framesUntil([&] { return gestures.size() >= 2; }, 60 * 5));
  // It taps one card, travels and taps its partner.
  std::vector<int> shown;
  // Each Click is matched to the dealt card whose middle lies within 0.5 of the hand at that
  // moment, so shown lists the places in the order tapped. Gestures with other names are passed
  // over.
  for (const Gesture& g : gestures)
    if (g.name == "Click")
      for (int p : dealt())
        if (eng::Vec2::distance(g.at, card(p).transform().position().xy()) < 0.5f) shown.push_back(p);
  ASSERT_GE(shown.size(), 2u);
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_EQ(card(shown[0]).id, card(shown[1]).id);

  const int a = dealt().front();
  ASSERT_TRUE(turnUp(a));
  ASSERT_TRUE(turnUp(partner(a)));
  frames(2);
  EXPECT_EQ(hand(), nullptr);
}

TEST_F(FindPairsPlay, APairFoundBeforeTheHandsDelayMeansTheHandNeverShows) {
  // The shorter flip has to be set before openGame, since the scene is built from content when it
  // loads. It lets both cards turn within the hand's one second.
  content.tuning.flipRevealTime = 0.1f;
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  ASSERT_NE(hand(), nullptr);
  // openGame has already run frames since play began, so this clock starts a little late; the
  // bound of 0.8 seconds leaves 0.2 for that.
  const double dealtAt = engine->time().time();
  const int a = 0, b = partner(0);
  ASSERT_TRUE(turnUp(a));
  ASSERT_TRUE(turnUp(b));
  ASSERT_LT(engine->time().time() - dealtAt, 0.8) << "found within the hand's delay";
  frames(120);
  EXPECT_EQ(hand(), nullptr);
  EXPECT_TRUE(gestures.empty());
}

TEST_F(FindPairsPlay, AFinishedTableCheersZoomsOutAndDealsTheNextWithItsPlacesSwapped) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  // Both pointers are kept before the swap, which exchanges entries 0 and 8 of the list. The
  // second table takes eight cards, places 0 to 7, so the old ninth place comes into play and the
  // old first place, now at index 8, goes out.
  const eng::Object* firstPlace = c->cards[0].get();
  const eng::Object* ninthPlace = c->cards[8].get();
  callLog.clear();
  findAllPairs();
  EXPECT_EQ(c->score, 2 * c->pointsPair + c->pointsLevel);
  frames(1);
  EXPECT_EQ(count("starsAt:" + std::to_string(Controller::kLevelStars)), 1);
  EXPECT_EQ(burstsAt.back(), c->panelTrans->transform().position());
  EXPECT_EQ(count("effect:Siren"), 1);
  EXPECT_EQ(braxPlays(), "ok");

  // currentLevel runs one ahead of the index, so this waits for the value 2 and for the zoom to
  // end; before that, the scale and position compared below could still be changing.
  ASSERT_TRUE(waitForTheDeal(1));
  EXPECT_EQ(c->cards[0].get(), ninthPlace) << "the ninth place leads the second table";
  EXPECT_EQ(c->cards[8].get(), firstPlace);
  EXPECT_EQ(dealt().size(), 8u);
  for (int p : dealt()) EXPECT_TRUE(card(p).hidden) << p;
  EXPECT_FALSE(firstPlace->activeSelf());
  EXPECT_EQ(count("narration:Memory_MoreCards"), 1);
  const ::FindPairs::ConfigValues z = ::FindPairs::zoomFor(c->configValues, 1);
  EXPECT_FLOAT_EQ(c->transform().localScale().x, z.size);
  EXPECT_EQ(c->transform().position(), z.position);
  // Every card of the table lies on the screen, clear of the others.
  for (int p : dealt()) {
    const eng::Vec2 s = screen(card(p).transform().position().xy());
    EXPECT_GT(s.x, 0);
    EXPECT_LT(s.x, 1334);
    EXPECT_GT(s.y, 0);
    EXPECT_LT(s.y, 750);
  }
  EXPECT_TRUE(hand() == nullptr) << "the hand only ever shows the first table";
}

TEST_F(FindPairsPlay, TheLastTableEndsTheGameAfterTheCheer) {
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  for (int level = 0; level < static_cast<int>(c->levels.size()); ++level) {
    // openGame has already dealt level 0. Later tables have to be waited for, or findAllPairs
    // would collect the places of the table just finished.
    if (level > 0) {
      ASSERT_TRUE(waitForTheDeal(level));
    }
    findAllPairs();
  }
  const double lastPair = engine->time().time();
  frames(2);
  EXPECT_FALSE(c->gameFinished) << "the cheer plays out first";
  EXPECT_EQ(braxPlays(), "ok");
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 90));
  EXPECT_GE(engine->time().time() - lastPair, 0.95);

  EXPECT_TRUE(c->victory);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_TRUE((*profile.puzzleLock)[30]) << "the first jigsaw flag of gameID 15";
  EXPECT_EQ(count("starsAt:" + std::to_string(Controller::kLevelStars)), static_cast<int>(c->levels.size()));
  EXPECT_FALSE(c->storm->activeSelf()) << "the storm outside stops with the game";
}

// The developer's W key wins at once; pressed during the cheer of the last table, the cheer's
// own end must not end the game a second time and open the second jigsaw picture too.
TEST_F(FindPairsPlay, AWinDuringTheLastTablesCheerEndsTheGameOnce) {
  engine->settings().developer = true;
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  for (int level = 0; level < static_cast<int>(c->levels.size()); ++level) {
    if (level > 0) {
      ASSERT_TRUE(waitForTheDeal(level));
    }
    findAllPairs();
  }
  frames(2);
  ASSERT_FALSE(c->gameFinished);
  engine->input().tapKey(eng::Key::W);
  frames(1);
  ASSERT_TRUE(c->gameFinished);
  // The test above sees the game end within 92 frames of the last pair, so the 93 frames run here
  // (2 + 1 + 90) carry the cheer past its own end before the wins are counted.
  frames(90);
  EXPECT_EQ(count("stars:300"), 1);
  EXPECT_TRUE((*profile.puzzleLock)[30]);
  EXPECT_FALSE((*profile.puzzleLock)[31]) << "one win opens one picture";
}

TEST_F(FindPairsPlay, MorePairsThanPicturesUseAPictureTwiceAndAnyTwoOfItMatch) {
  // Eight cards need four pairs but there are two pictures, so each serves two pairs: four cards
  // with id 0 and four with id 1. The single entry in levels makes this the last table, so
  // clearing it ends the game.
  content.pictures.resize(2);
  content.levels = {8};
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(dealt().size(), 8u);
  std::multiset<int> ids;
  for (int p : dealt()) ids.insert(card(p).id);
  EXPECT_EQ(ids, (std::multiset<int>{0, 0, 0, 0, 1, 1, 1, 1}));
  // Two cards of the same picture from different pairs of the deal still make a pair.
  for (int i = 0; i < 4; ++i) {
    // The list is gathered again in each round and shrinks 8, 6, 4, 2, as matched cards stay face
    // up. partner() would not do here: it does not look at hidden and could return a card already
    // matched. The search result is dereferenced unchecked, which holds because the cards of an id
    // leave in twos, so a hidden match remains.
    const std::vector<int> left = [&] {
      std::vector<int> out;
      for (int p : dealt())
        if (card(p).hidden) out.push_back(p);
      return out;
    }();
    const int a = left.back(), b = *std::find_if(left.begin(), left.end(), [&](int p) { return p != a && card(p).id == card(a).id; });
    ASSERT_TRUE(turnUp(a));
    ASSERT_TRUE(turnUp(b));
  }
  ASSERT_TRUE(framesUntil([&] { return c->gameFinished; }, 120));
}

TEST_F(FindPairsPlay, LevelsAfterTheLastZoomKeepIt) {
  content.levels = {4, 4};
  content.zooms.resize(1);
  Controller* c = openGame();
  ASSERT_NE(c, nullptr);
  const eng::Vec3 scale = c->transform().localScale(), at = c->transform().position();
  findAllPairs();
  ASSERT_TRUE(waitForTheDeal(1));
  EXPECT_EQ(c->transform().localScale(), scale);
  EXPECT_EQ(c->transform().position(), at);
}

TEST_F(FindPairsPlay, TheRainFallsOverTheTransitionOnlyAndTheStormComesWithPlay) {
  Controller* c = openGame(false);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->transitionMode);
  eng::Object* rain = c->transitionRain.get();
  ASSERT_NE(rain, nullptr);
  EXPECT_TRUE(rain->activeSelf());
  EXPECT_FALSE(c->storm->activeSelf());
  EXPECT_FLOAT_EQ(rain->transform().localPosition().y, c->RainHeight(1334.f / 750.f));
  // Narrow screens (4:3) put the rain's top at the range's second height, wide ones at its
  // first, and screens past either end go on past it.
  const eng::Vec2 a = c->aspectRatioRange, h = c->rainPosRange;
  struct Case {
    float aspect, height;
  };
  // The height follows a straight line through both ends. With an aspect range of 1 to 2 and
  // heights x = 10 and y = 20, the four cases would expect 20 at 1, 10 at 2, 15 at 1.5 and 0 at 3,
  // one full range past the wide end.
  const Case cases[] = {{a.x, h.y}, {a.y, h.x}, {(a.x + a.y) / 2, (h.x + h.y) / 2}, {a.y + (a.y - a.x), h.x - (h.y - h.x)}};
  for (const Case& k : cases) EXPECT_NEAR(c->RainHeight(k.aspect), k.height, 0.01f) << k.aspect;

  // The Ref reads false once its object is deleted, whereas the plain pointer rain would be left
  // dangling, so rain must not be used after play is pressed.
  const eng::Ref<eng::Object> falling = *rain;
  ASSERT_TRUE(pressPlayAndWait(*c));
  frames(2);
  EXPECT_FALSE(falling) << "the rain is deleted as play starts";
  EXPECT_TRUE(c->storm->activeSelf());
}

}  // namespace
