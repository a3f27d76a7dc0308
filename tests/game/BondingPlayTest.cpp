// The matching scene played in the headless engine: the deal, dragging cables, the shutter
// between boards, the win, and the faults its first version had.
#include <set>

#include "components/Hand.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "games/Bonding/LineColour.h"
#include "tests/game/BondingFixture.h"

namespace {

using ::Bonding::Controller;
using BondingPlay = test::Bonding;

constexpr float kNear = 1e-3f;

TEST_F(BondingPlay, ABoardDealsOneGroupsPairsWithEachPartnerSomewhereOnTheRight) {
  narrationLengths["Bonding_Instruction"] = 2;
  Controller* c = openBoard();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->rowsInPlay(), ::Bonding::kRows);
  const int g = c->currentGroup();
  ASSERT_GE(g, 0);
  const ::Bonding::PairGroup& group = groups.groups[static_cast<std::size_t>(g)];
  std::set<std::string> lefts, rights;
  std::set<int> indices;
  for (int row = 0; row < c->rowsInPlay(); ++row) {
    SCOPED_TRACE(row);
    const std::string& shown = c->LeftButtons[static_cast<std::size_t>(row)]->sprite;
    lefts.insert(shown);
    auto pair = std::find_if(group.pairs.begin(), group.pairs.end(), [&](const auto& p) { return p.left == shown; });
    ASSERT_NE(pair, group.pairs.end()) << shown << " is not of the group " << group.name;
    eng::Ref<eng::SpriteRenderer> right = partner(*c, row);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->sprite, pair->right);
    rights.insert(right->sprite);
    // The partner stands in the right column, at one of the rows.
    EXPECT_NEAR(at(right).x, ::Bonding::kRightColumnX, kNear);
    indices.insert(right->object().get<::Bonding::RightConnection>()->index);
  }
  EXPECT_EQ(lefts.size(), 4u) << "every picture of a board is different";
  EXPECT_EQ(rights.size(), 4u);
  EXPECT_EQ(indices, (std::set<int>{0, 1, 2, 3}));

  // Told what to do, then what goes with what, while Nilo talks.
  const std::vector<std::string> said = calls("narration:");
  ASSERT_GE(said.size(), 2u);
  EXPECT_EQ(said[said.size() - 2], "narration:Bonding_Instruction");
  EXPECT_EQ(said.back(), "narration:" + group.narration);
  EXPECT_EQ(count("narration:Bonding_Instruction"), 1) << "said by the game, not again by the root";
  EXPECT_EQ(niloPlays(*c), "talk");
  frames(2 * 60 + 2);
  EXPECT_EQ(niloPlays(*c), "idle") << "once the instruction is over";
}

TEST_F(BondingPlay, TwoSeedsDealDifferentBoards) {
  startGame();
  std::vector<std::vector<std::string>> boards;
  for (std::uint32_t seed : {1u, 2u}) {
    engine->random().setSeed(seed);
    ManagerScenes::LoadScene(3);
    frames(2);
    Controller* c = controller();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(pressPlayAndWait(*c));
    std::vector<std::string> shown;
    for (const auto& r : c->LeftButtons) shown.push_back(r->sprite);
    for (const auto& r : c->rightButtons) shown.push_back(r->sprite);
    boards.push_back(shown);
    ManagerScenes::LoadScene("Menu");
    frames(3);
  }
  EXPECT_NE(boards[0], boards[1]);
}

TEST_F(BondingPlay, TheHandDragsTheFirstPictureToItsPartnerUntilTheFirstConnection) {
  Controller* c = openBoard();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->hand);
  const eng::Vec2 from = at(c->LeftButtons[0]), to = at(partner(*c, 0));
  EXPECT_NEAR(eng::Vec2::distance(c->hand->transform().position().xy(), from), 0, kNear);
  frames(60 * 3 + 6);  // a second's wait, then two seconds of travel
  EXPECT_NEAR(eng::Vec2::distance(c->hand->transform().position().xy(), to), 0, 0.05f);
  // Any other picture connected first takes the hand away too.
  drag(at(c->LeftButtons[2]), at(partner(*c, 2)));
  EXPECT_FALSE(c->hand);
}

TEST_F(BondingPlay, ACableDroppedOnItsPartnerStaysPluggedInAndScores) {
  Controller* c = openBoard();
  ASSERT_NE(c, nullptr);
  ::Bonding::LeftConnection& first = left(*c, 1);
  const eng::Vec2 to = at(partner(*c, 1));
  pressAndMove(at(c->LeftButtons[1]), to);
  // While held the cable's end, its plug and the sparks follow the finger, crackling.
  EXPECT_TRUE(first.isDragging);
  EXPECT_EQ(c->leftIndex, 1);
  EXPECT_NEAR(eng::Vec2::distance(first.End(), to), 0, 0.02f);
  EXPECT_NEAR(eng::Vec2::distance(first.plug->transform().position().xy(), to), 0, 0.02f);
  EXPECT_TRUE(c->sparkPart->isPlaying());
  EXPECT_NEAR(eng::Vec2::distance(c->sparkPart->transform().position().xy(), to), 0, 0.02f);
  EXPECT_EQ(calls("sound:"), (std::vector<std::string>{"sound:SparkCrackle looped on 1 priority 10 type 2"}));

  engine->input().release(screen(to));
  frames(1);
  EXPECT_TRUE(first.isConnected);
  EXPECT_FALSE(first.isDragging);
  EXPECT_EQ(c->connectionCont, 1);
  EXPECT_EQ(c->leftIndex, -1);
  // Plugged into the partner's socket, beside the picture.
  EXPECT_NEAR(eng::Vec2::distance(first.End(), to - eng::Vec2{::Bonding::kSocketOffset, 0}), 0, kNear);
  EXPECT_EQ(count("starsAt:15"), 1);
  EXPECT_NEAR(eng::Vec2::distance(starsAt.back().xy(), to), 0, kNear);
  EXPECT_EQ(count("effect:ScorePoints"), 1);
  EXPECT_FALSE(c->sparkPart->isPlaying());
  EXPECT_GE(count("stopSound"), 1);

  // A connected picture cannot be dragged again: the cable stays where it is.
  drag(at(c->LeftButtons[1]), at(c->LeftButtons[1]) + eng::Vec2{1.5f, 0.8f});
  EXPECT_TRUE(first.isConnected);
  EXPECT_NEAR(eng::Vec2::distance(first.End(), to - eng::Vec2{::Bonding::kSocketOffset, 0}), 0, kNear);
  EXPECT_EQ(c->connectionCont, 1);
  EXPECT_EQ(count("sound:SparkCrackle looped on 1 priority 10 type 2"), 1);
}

TEST_F(BondingPlay, ACableDroppedAnywhereElseSpringsBackToItsSocket) {
  struct Case {
    const char* where;
    bool onAPicture;
  };
  for (Case k : {Case{"on another picture", true}, Case{"on the empty board", false}}) {
    SCOPED_TRACE(k.where);
    Controller* c = openBoard();
    ASSERT_NE(c, nullptr);
    const eng::Vec2 to = k.onAPicture ? at(stranger(*c, 0)) : ::Bonding::kBoardCentre;
    ::Bonding::LeftConnection& first = left(*c, 0);
    drag(at(c->LeftButtons[0]), to);
    EXPECT_FALSE(first.isConnected);
    EXPECT_FALSE(first.isDragging);
    EXPECT_NEAR(eng::Vec2::distance(first.End(), first.initialPos.xy()), 0, kNear);
    EXPECT_EQ(c->connectionCont, 0);
    EXPECT_EQ(count("starsAt:15"), 0);
    EXPECT_EQ(count("effect:ScorePoints"), 0);
    EXPECT_TRUE(calls("narration:WrongLevel").empty()) << "no wrong-answer voice";
    EXPECT_EQ(count("effect:DuckError"), 0);
    // Nilo shakes his head at a wrong partner, silently; an empty drop is not a mistake.
    EXPECT_EQ(niloPlays(*c) == "wrong", k.onAPicture) << niloPlays(*c);
    EXPECT_TRUE(c->hand) << "the hand keeps showing the way";
    ManagerScenes::LoadScene("Menu");
    frames(3);
    callLog.clear();
  }
}

TEST_F(BondingPlay, AFullBoardClosesTheShutterDealsTheNextAndOpensAgain) {
  Controller* c = openBoard();
  ASSERT_NE(c, nullptr);
  callLog.clear();
  connectAll(*c);
  EXPECT_EQ(c->gameCont, 1);
  EXPECT_TRUE(c->changingBoards());
  EXPECT_EQ(niloPlays(*c), "ok");
  EXPECT_EQ(count("effect:ShutterRoll"), 1);
  EXPECT_EQ(calls("narration:GoodLevel").size(), 1u) << "Nilo's praise for the board";

  // Closed after a second, the new board is dealt behind the shutter.
  frames(61);
  EXPECT_NEAR(shutterAt(*c).y, -c->finalMaskPosY, 0.02f);
  EXPECT_EQ(c->connectionCont, 0);
  for (int row = 0; row < c->rowsInPlay(); ++row) EXPECT_FALSE(left(*c, row).isConnected) << row;

  // Half a second shut, then it opens over a second, saying what goes with what.
  frames(30);
  EXPECT_NEAR(shutterAt(*c).y, -c->finalMaskPosY, 0.2f);
  ASSERT_TRUE(waitForTheNextBoard(*c));
  EXPECT_NEAR(shutterAt(*c).y, 0, 0.02f);
  EXPECT_EQ(count("effect:ShutterRoll"), 2) << "down and up";
  const std::string group = groups.groups[static_cast<std::size_t>(c->currentGroup())].narration;
  EXPECT_EQ(calls("narration:").back(), "narration:" + group);

  // The new board plays like the first.
  connectAll(*c);
  EXPECT_EQ(c->gameCont, 2);
}

TEST_F(BondingPlay, FiveBoardsWinTheGameWithoutAFinalShutter) {
  Controller* c = openBoard();
  ASSERT_NE(c, nullptr);
  for (int board = 1; board < c->iterations; ++board) {
    connectAll(*c);
    ASSERT_TRUE(waitForTheNextBoard(*c)) << board;
  }
  EXPECT_FALSE(c->gameFinished);
  connectAll(*c);
  EXPECT_TRUE(c->gameFinished);
  EXPECT_EQ(c->gameCont, 5);
  EXPECT_FALSE(c->changingBoards());
  EXPECT_EQ(count("effect:ShutterRoll"), 2 * 4);
  EXPECT_TRUE(c->endPopUp->activeSelf());
  EXPECT_EQ(count("stars:300"), 1);
  EXPECT_TRUE((*profile.puzzleLock)[6]) << "the first jigsaw flag of gameID 3";
  EXPECT_EQ(count("starsAt:15"), 5 * 4);

  // Replay: the scene starts afresh, at once (it has been won), with a new first board.
  frames(30);
  eng::Object* replay = c->endPopUp->find("Panel/Replay");
  ASSERT_NE(replay, nullptr);
  const eng::Vec2 button = eng::RectTransform::of(*replay).screenRect().center();
  engine->input().press(button);
  frames(1);
  engine->input().release(button);
  const eng::Ref<Controller> played = *c;
  ASSERT_TRUE(framesUntil([&] { return !played && controller(); }, 30));
  EXPECT_GE(count("stop:2"), 1) << "the effects of the last board stop";
  frames(2);
  c = controller();
  EXPECT_FALSE(c->transitionMode);
  EXPECT_FALSE(c->gameFinished);
  EXPECT_EQ(c->gameCont, 0);
  EXPECT_EQ(c->rowsInPlay(), ::Bonding::kRows);
}

TEST_F(BondingPlay, PressesDuringTheTransitionAreIgnored) {
  Controller* c = openBoard(false);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->transitionMode);
  // A finger on the screen where the board lies behind the transition, and a press that
  // reaches the picture itself: neither starts a cable.
  pressAndMove(at(c->LeftButtons[0]), at(c->rightButtons[0]));
  left(*c, 1).onPointerDown({});
  frames(1);
  EXPECT_EQ(c->leftIndex, -1);
  EXPECT_FALSE(left(*c, 0).isDragging);
  EXPECT_FALSE(left(*c, 1).isDragging);
  EXPECT_TRUE(calls("sound:").empty());
  engine->input().release(screen(at(c->rightButtons[0])));
  frames(1);
  EXPECT_FALSE(left(*c, 0).isConnected);
}

TEST_F(BondingPlay, ASecondFingerNeitherStartsNorStealsADrag) {
  Controller* c = openBoard();
  ASSERT_NE(c, nullptr);
  pressAndMove(at(c->LeftButtons[0]), ::Bonding::kBoardCentre);
  // A second finger presses another picture and slides onto the first one's partner.
  engine->input().pushPointer({1, eng::PointerPhase::Down, screen(at(c->LeftButtons[1]))});
  frames(1);
  engine->input().pushPointer({1, eng::PointerPhase::Move, screen(at(partner(*c, 0)))});
  frames(1);
  EXPECT_EQ(c->leftIndex, 0);
  EXPECT_FALSE(left(*c, 1).isDragging);
  EXPECT_EQ(c->rightIndex, -1);
  engine->input().pushPointer({1, eng::PointerPhase::Up, screen(at(partner(*c, 0)))});
  engine->input().release(screen(::Bonding::kBoardCentre));
  frames(1);
  EXPECT_EQ(c->connectionCont, 0);
  EXPECT_FALSE(left(*c, 0).isConnected);
  EXPECT_FALSE(left(*c, 1).isDragging);
}

TEST_F(BondingPlay, LeavingTheGameInTheMiddleOfADragStopsTheCrackle) {
  Controller* c = openBoard();
  ASSERT_NE(c, nullptr);
  pressAndMove(at(c->LeftButtons[0]), ::Bonding::kBoardCentre);
  const int stops = count("stopSound");
  ManagerScenes::LoadScene("Menu");
  frames(3);
  EXPECT_EQ(controller(), nullptr);
  EXPECT_EQ(count("stopSound"), stops + 1) << "the crackle outlives the scene unless the game stops it";
}

// ---- the faults of the first version ----

TEST_F(BondingPlay, StaleRightIndexDoesNotConnectAPressReleasedOnEmptySpace) {
  Controller* c = openBoard();
  ASSERT_NE(c, nullptr);
  // Left picture 0 dropped on the partner of left picture 2: it springs back, and the finger
  // was last over that partner when it let go, so nothing ever said it left.
  drag(at(c->LeftButtons[0]), at(partner(*c, 2)));
  EXPECT_FALSE(left(*c, 0).isConnected);
  // Left picture 2 pressed and let go on the empty board, never near its partner.
  drag(at(c->LeftButtons[2]), ::Bonding::kBoardCentre);
  EXPECT_FALSE(left(*c, 2).isConnected);
  EXPECT_EQ(c->connectionCont, 0);
  EXPECT_EQ(count("starsAt:15"), 0);
  // And a press let go where it began.
  drag(at(c->LeftButtons[2]), at(c->LeftButtons[2]));
  EXPECT_FALSE(left(*c, 2).isConnected);
}

TEST_F(BondingPlay, AGroupSmallerThanTheBoardIsDealtWithoutLoopingForEver) {
  ::Bonding::PairGroups all = groups;
  groups.groups = {all.groups[0]};
  groups.groups[0].pairs.resize(2);
  Controller* c = openBoard();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->rowsInPlay(), 2);
  EXPECT_TRUE(eng::log::contains("holds 2 pairs for a board of 4 rows; 2 rows stay empty"));
  for (int row = 0; row < ::Bonding::kRows; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(c->LeftButtons[static_cast<std::size_t>(row)]->object().activeSelf(), row < 2);
    EXPECT_EQ(c->rightButtons[static_cast<std::size_t>(row)]->object().activeInHierarchy(), row < 2);
  }
  // The two pairs make a board that closes the shutter like a full one.
  connectAll(*c);
  EXPECT_EQ(c->gameCont, 1);
  EXPECT_TRUE(c->changingBoards());
}

TEST(BondingLineColour, APictureSmallerThanTheSamplePointStillColoursItsCable) {
  const eng::Color red = eng::Color::rgb(0xF25C54), blue = eng::Color::rgb(0x2F7DE1), fallback = eng::Color::rgb(0x00FF00);
  eng::Texture small(20, 20, red);  // far smaller than the point (30, 60)
  eng::Texture narrow(10, 200, red);
  eng::Texture big(260, 260, eng::Color::clear());
  big.setPixel(30, 60, blue);
  eng::Texture seeThrough(260, 260, eng::Color::clear());
  struct Case {
    const char* what;
    const eng::Texture* texture;
    eng::Color expected;
  };
  for (Case k : {Case{"smaller both ways", &small, red}, Case{"narrower", &narrow, red}, Case{"big enough", &big, blue},
                 Case{"see-through there", &seeThrough, fallback}, Case{"no texture", nullptr, fallback}}) {
    SCOPED_TRACE(k.what);
    const eng::Color c = ::Bonding::lineColourAt(k.texture, 30, 60, fallback);
    EXPECT_NEAR(c.r, k.expected.r, 0.01f);
    EXPECT_NEAR(c.g, k.expected.g, 0.01f);
    EXPECT_NEAR(c.b, k.expected.b, 0.01f);
    EXPECT_FLOAT_EQ(c.a, 1);
  }
}

}  // namespace
