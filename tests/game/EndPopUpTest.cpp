/*
 * Ends levels and checks what the pop-up shows afterwards: the title and its face, the particle
 * effects, the puzzle box and the two buttons. The fixture tests start the game, take a level from
 * playing(), call End on it and read the pop-up that belongs to that level. The profile language
 * and the games already won decide part of the outcome, so they are set before the call that
 * depends on them. Restart hides the pop-up, and a second End shows what is kept and what is
 * replaced.
 */
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "presentation/CharacterLooks.h"
#include "tests/game/PresentationFixture.h"

namespace {

using EndOfGame = test::Presentation;

/// Effects under the pop-up that are not on their way out.
std::vector<eng::ParticleEmitter*> liveEffects(const Level& lv) {
  std::vector<eng::ParticleEmitter*> out;
  // An object marked for destruction is still found among the children. Without the filter, an
  // effect being replaced would be counted along with its successor.
  for (eng::ParticleEmitter* ps : lv.endPopUp->getAllInChildren<eng::ParticleEmitter>(true))
    if (!ps->object().destroyPending()) out.push_back(ps);
  return out;
}

TEST(EndPopUpTitle, EveryLanguageHasItsOwnPraiseAndOthersReadEnglish) {
  // Codes are matched exactly, with case: "es" has its own title, while "ES", the empty code and
  // an unknown one fall back to English.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"es", "Muy Bien"},      {"la", "¡Muy Bien!"}, {"it", "Molto Bene!"},  {"fr", "Très Bien!"},
      {"de", "Gut Gemacht!"},  {"pt", "Muito Bem!!!"}, {"ru", "Молодец!"},   {"ko", "잘 했어요!"},
      {"en", "Well Done!"},    {"xx", "Well Done!"},  {"", "Well Done!"},     {"ES", "Well Done!"}};
  for (const auto& [code, title] : cases) EXPECT_EQ(EndPopUp::TitleFor(code), title) << '"' << code << '"';
}

TEST_F(EndOfGame, TheTitleIsWrittenWhenThePanelFirstShows) {
  profile.Language = "zz";  // a code outside the table, as an old or damaged profile may hold
  startGame();
  test::TestLevel* lv = playing(0);
  ASSERT_NE(lv, nullptr);
  EndPopUp& p = popUp(*lv);
  // Emptied first, so the title can only come from the End call below.
  p.wellDoneText->text = "";
  lv->End(true);
  EXPECT_TRUE(lv->endPopUp->activeSelf());
  EXPECT_EQ(p.wellDoneText->text, "Well Done!");
  profile.Language = "de";  // changed during the game: the panel keeps its first text
  lv->Restart();
  lv->End(true);
  EXPECT_EQ(p.wellDoneText->text, "Well Done!");
}

TEST_F(EndOfGame, EndingDressesThePopUpInTheCharactersLook) {
  startGame();
  test::TestLevel* lv = playing(6);  // Brax leads the crossword
  ASSERT_NE(lv, nullptr);
  lv->End(true);
  EndPopUp& p = popUp(*lv);
  EXPECT_EQ(p.wellDoneText->faceTexture, "menus/title_face_brax");
  EXPECT_EQ(count("background:EndMusic"), 1);
  // The size is asserted, not expected, because the next lines index the first element.
  ASSERT_EQ(liveEffects(*lv).size(), 1u);
  EXPECT_EQ(p.currObj.get(), &liveEffects(*lv)[0]->object());
  EXPECT_EQ(liveEffects(*lv)[0]->rateOverTime, 25.f) << "left as the template has it";
}

TEST_F(EndOfGame, AClosingSceneCelebratesWithAllFiveCharacters) {
  startGame();
  test::TestLevel* lv = playing(9);
  ASSERT_NE(lv, nullptr);
  // The camera is moved before End, since the effects are placed around its view then. Each x must
  // lie between 4 and 16; an effect centred on the world's origin at x = 0 would fail.
  eng::Camera::main()->transform().setPosition(eng::Vec3{10, -4, -10});
  lv->End(true);
  EndPopUp& p = popUp(*lv);
  EXPECT_EQ(p.wellDoneText->faceTexture, "menus/title_face_extra");
  const auto effects = liveEffects(*lv);
  ASSERT_EQ(effects.size(), 5u);
  for (std::size_t i = 0; i < effects.size(); ++i) {
    EXPECT_EQ(effects[i]->rateOverTime, 50.f);
    // Effect i must carry the main colour of look i, so the order is checked as well as the set.
    EXPECT_EQ(effects[i]->startColor, kCharacterLooks[i].main) << "one of each of the five";
    const eng::Vec3 at = effects[i]->transform().position();
    EXPECT_GT(at.x, 10 - 6);
    EXPECT_LT(at.x, 10 + 6) << "placed around the camera's view, wherever it looks";
  }
  // A single effect is kept in currObj; with five, it stays empty.
  EXPECT_EQ(p.currObj.get(), nullptr);
  // Thirty frames at 60 a second are half a second, in which a rate of 50 gives about 25
  // particles. Asking for more than 10 leaves a wide margin.
  frames(30);
  EXPECT_GT(effects[0]->particleCount(), 10);
}

TEST_F(EndOfGame, EndRestartEndLeavesOneEffect) {
  startGame();
  test::TestLevel* lv = playing(2);
  ASSERT_NE(lv, nullptr);
  lv->End(true);
  ASSERT_EQ(liveEffects(*lv).size(), 1u);
  lv->Restart();
  EXPECT_FALSE(lv->endPopUp->activeSelf());
  frames(2);
  lv->End(false);
  frames(1);
  ASSERT_EQ(liveEffects(*lv).size(), 1u);
  EXPECT_EQ(liveEffects(*lv)[0]->startColor, characterLook(Characters::Keld).main);
}

TEST_F(EndOfGame, ThePuzzleBoxOpensOnlyForANewPicture) {
  startGame();
  win(5, true);  // both pictures of the tracing game already open
  test::TestLevel* lv = playing(5);
  ASSERT_NE(lv, nullptr);
  lv->End(true);
  frames(2);
  eng::Animator& box = *popUp(*lv).puzzle;
  EXPECT_EQ(box.currentState(), "closed");
  EXPECT_EQ(box.object().find("Piece")->transform().localScale().x, 0.f) << "the box stays shut";

  // Game 6 has not been won in this test, so ending it brings a new picture and the box has
  // something to let out.
  test::TestLevel* next = playing(6);
  ASSERT_NE(next, nullptr);
  next->End(true);
  frames(90);
  eng::Animator& opened = *popUp(*next).puzzle;
  EXPECT_EQ(opened.currentState(), "open");
  EXPECT_GT(opened.object().find("Piece")->transform().localPosition().y, 90.f) << "the new piece has come out";
}

TEST_F(EndOfGame, TheChildReplaysAndGoesOnWithThePopUpsButtons) {
  startGame();
  test::TestLevel* lv = playing(0);
  ASSERT_NE(lv, nullptr);
  lv->End(true);
  frames(1);
  // Press and release fall in different frames, so the input is seen going down and then up. The
  // point comes from the button's screen rectangle, which is why a frame runs after each End
  // before this is called.
  auto pressAt = [this](eng::Object& button) {
    const eng::Vec2 c = eng::RectTransform::of(button).screenRect().center();
    engine->input().press(c);
    frames(1);
    engine->input().release(c);
    frames(2);
  };
  pressAt(*lv->endPopUp->find("Panel/Replay"));
  EXPECT_EQ(lv->restarts, 1);
  EXPECT_FALSE(lv->endPopUp->activeSelf());
  lv->End(true);
  frames(1);
  pressAt(*lv->endPopUp->find("Panel/Continue"));
  ASSERT_TRUE(framesUntil([&] { return activeName() == std::string(kGameSceneNames[1]); }, 10)) << activeName();
}

}  // namespace
