// The game root started for real (no recorders): the profile from its file, the sound manager
// with the build's narration sets, and a language change swapping the set.
#include <gtest/gtest.h>

#include "audio/ManagerSound.h"
#include "audio/ManagerSoundSource.h"
#include "core/Main.h"
#include "core/ManagerUser.h"
#include "core/seams/Reset.h"
#include "core/seams/Sound.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/io/Resources.h"
#include "games/BuildList.h"
#include "presentation/GameTransition.h"
#include "tests/support/Headless.h"

namespace {

// The seams, the user data and the scene list are global, so they are put in order before a test
// starts the engine. resetAll drops whatever an earlier test installed in the seams.
class RootWiring : public test::Headless {
 protected:
  RootWiring() {
    seams::resetAll();
    ManagerUser::Reset();
    game::registerScenes(buildList());
  }
  // Clears the static user data again, so that no profile leaks into the next test.
  ~RootWiring() override { ManagerUser::Reset(); }
};

TEST_F(RootWiring, StartUpLoadsTheProfileAndSpeaksItsLanguage) {
  // Must come before the start, which picks the language from it: "ru_RU" becomes "ru".
  platform->setSystemLocale("ru_RU");
  engine->start();
  frames(1);
  ASSERT_NE(Main::Instance(), nullptr);
  EXPECT_EQ(ManagerUser::UserInfo.Language, "ru");
  EXPECT_TRUE(std::filesystem::exists(ManagerUser::SavePath()));

  ManagerSoundSource* said = ManagerSound::PlayNarration("Menu_Intro");
  ASSERT_NE(said, nullptr) << "the Russian set should hold the menu's introduction";
  // The length is copied out now, because the language change replaces the set the clip belongs
  // to.
  const double russian = said->clip->length();
  EXPECT_GT(russian, 0.5);

  ManagerUser::ChangeLanguage("ko");
  frames(1);
  said = ManagerSound::PlayNarration("Menu_Intro");
  ASSERT_NE(said, nullptr);
  EXPECT_NE(said->clip->length(), russian);  // another recording of the same line
  EXPECT_EQ(ManagerSound::NarrationFolder("ko"), "Narrations/ko");
}

TEST_F(RootWiring, AWinIsSavedToTheFileAndReadBackNextRun) {
  engine->start();
  frames(1);
  Main* root = Main::Instance();
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->UnlockPuzzle(0));  // saves at once
  // Wipes the profile in memory, so the flag checked below can come from the file alone.
  ManagerUser::UserInfo = User{};
  ManagerUser::DataLoad();
  // puzzleLock has to be there before it is dereferenced.
  ASSERT_TRUE(ManagerUser::UserInfo.puzzleLock);
  EXPECT_TRUE((*ManagerUser::UserInfo.puzzleLock)[0]);
}

TEST_F(RootWiring, EverySoundTheRootAndItsScreensNameIsBuilt) {
  engine->start();
  frames(1);
  Main* root = Main::Instance();
  ASSERT_NE(root, nullptr);
  std::vector<std::string> sounds = {root->clickButtonMenu.name, root->scorePointsSound.name, root->winGameSound.name,
                                     root->duckError.name};
  auto* look = root->transitionBackground->get<GameTransition>();
  ASSERT_NE(look, nullptr);
  sounds.push_back(look->transitionClip.name);
  for (const std::string& name : sounds)
    EXPECT_TRUE(eng::resources::find("Sounds/" + name + ".wav")) << name;
  std::vector<std::string> voices = root->GoodLevelVoice;
  voices.insert(voices.end(), root->WrongLevelVoice.begin(), root->WrongLevelVoice.end());
  voices.insert(voices.end(), root->endLevelVoice.begin(), root->endLevelVoice.end());
  // Each voice is looked for in each language, so one recording missing from one set is reported
  // by its code and name.
  for (const std::string& code : Main::Languages)
    for (const std::string& voice : voices)
      EXPECT_TRUE(eng::resources::find("Narrations/" + code + "/" + voice + ".ogg")) << code << "/" << voice;
}

TEST_F(RootWiring, TheFirstFrameLeavesTheNarrationSetToAWorkerThatKeepsOnlyItsHeaders) {
  engine->start();
  auto& library = engine->service<eng::ClipLibrary>();
  const std::string set = ManagerSound::NarrationFolder("en");
  // Asked before any frame has run: the set is still being loaded and the list of narrations is
  // still empty.
  EXPECT_TRUE(library.loading(set)) << "the first scene did not read the set itself";
  EXPECT_TRUE(ManagerSound::Narrations.empty());
  frames(1);
  auto& renderer = engine->service<eng::Renderer>();
  renderer.renderNow();
  EXPECT_EQ(renderer.pixel(667, 375), eng::Color::white()) << "the splash, under its white veil";

  // Asked for before the set is in, the transition of the first game already has its length.
  const auto said = seams::sound().PlayNarration("Labyrinth_Transition");
  ASSERT_TRUE(said);
  EXPECT_GT(*said, 2.f);

  // Blocks until the worker is done, without which the count below could fall short.
  library.finishLoading();
  std::size_t files = 0;
  // Adds one for each file ending in .ogg, as the comparison yields 0 or 1.
  for (const auto& e : std::filesystem::directory_iterator(*eng::resources::find(set))) files += e.path().extension() == ".ogg";
  ASSERT_EQ(ManagerSound::Narrations.size(), files);
  // Every clip is listed, but the one played above is the sole one whose sound is held in memory.
  for (const eng::ClipPtr& clip : ManagerSound::Narrations)
    EXPECT_EQ(clip->resident(), clip->name() == "Labyrinth_Transition") << clip->name() << ": only what plays is decoded";
}

}  // namespace
