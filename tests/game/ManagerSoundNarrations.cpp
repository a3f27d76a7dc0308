/*
 * Checks which narration clips ManagerSound holds for a language and what PlayNarration does with
 * a name or a clip. The set is loaded from "Narrations/" plus the language code, in the
 * background, and the fixture's init() returns with it loaded. Calling ManagerSound::Init directly
 * shows the time before it arrives. The order for a change of language is to change the code,
 * unload, load and then let the library finish.
 */
#include "tests/game/SoundFixture.h"

namespace {

using Ref = eng::Ref<ManagerSoundSource>;

class ManagerSoundNarrations : public test::SoundFixture {};

TEST_F(ManagerSoundNarrations, InitLoadsTheSetOfTheCurrentLanguage) {
  init();
  ASSERT_EQ(ManagerSound::Narrations.size(), 3u);
  EXPECT_TRUE(engine->service<eng::ClipLibrary>().holds("Narrations/en"));
  EXPECT_EQ(ManagerSound::FindNarration("bye")->name(), "bye");
  EXPECT_NEAR(ManagerSound::FindNarration("bye")->length(), 0.25, 1e-9);
}

TEST_F(ManagerSoundNarrations, ClipIsPlayedAsTheSameNamedClipOfTheSet) {
  init();
  auto placeholder = clip("hello", 3);  // what a scene holds: only its name counts
  Ref s = ManagerSound::PlayNarration(placeholder);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->clip, ManagerSound::FindNarration("hello"));
  EXPECT_EQ(framesUntilGone(s), 30);  // the set's 0.5 s, not the placeholder's 3 s
}

TEST_F(ManagerSoundNarrations, NarrationMissingFromTheSetIsReportedAndPlaysNothing) {
  init();
  eng::log::clear();
  EXPECT_EQ(ManagerSound::PlayNarration("nowhere"), nullptr);
  // The log is not cleared between the two calls, so the count goes from 1 to 2.
  EXPECT_EQ(eng::log::count("ManagerSound error: clip is NULL."), 1);
  EXPECT_EQ(ManagerSound::PlayNarration(clip("nowhere", 1)), nullptr);
  EXPECT_EQ(eng::log::count("ManagerSound error: clip is NULL."), 2);
  EXPECT_TRUE(ManagerSound::Channels[2].empty());
  EXPECT_TRUE(ManagerSound::NarrationsL.empty());

  eng::log::clear();
  EXPECT_EQ(ManagerSound::PlayNarration(""), nullptr);
  EXPECT_EQ(ManagerSound::PlayNarration(eng::ClipPtr{}), nullptr);
  // Here the call is refused with a message of its own, different from the one for a name the set
  // lacks.
  EXPECT_EQ(eng::log::count("ManagerSound error: AudioClip is null"), 2);
}

TEST_F(ManagerSoundNarrations, LanguageChangeSwapsTheSet) {
  init();
  language = "es";
  ManagerSound::UnloadNarrations();
  EXPECT_FALSE(engine->service<eng::ClipLibrary>().holds("Narrations/en"));
  EXPECT_TRUE(ManagerSound::Narrations.empty());
  ManagerSound::LoadNarrations();
  // LoadNarrations just starts the reading; finishLoading waits until the clips are in the set.
  engine->service<eng::ClipLibrary>().finishLoading();
  EXPECT_EQ(ManagerSound::Narrations.size(), 2u);

  Ref hello = ManagerSound::PlayNarration("hello");
  ASSERT_TRUE(hello);
  EXPECT_NEAR(hello->clip->length(), 1.0, 1e-9);  // the Spanish clip
  // "long" exists only in English: now it is missing.
  EXPECT_EQ(ManagerSound::PlayNarration("long"), nullptr);
  EXPECT_TRUE(eng::log::contains("ManagerSound error: clip is NULL."));
  // A clip released with its set keeps playing to its end.
  ManagerSound::UnloadNarrations();
  // The Spanish "hello" lasts 1 s. No frame has run since it started, so all 60 are still to come
  // after the unload.
  EXPECT_EQ(framesUntilGone(hello), 60);
}

TEST_F(ManagerSoundNarrations, UnloadReleasesTheSetThatWasLoadedEvenAfterTheCodeChanged) {
  init();
  language = "es";  // the profile changes its code before the set is swapped
  // The folder to release is the one that was loaded, not one built from the current code. With
  // "es" as the code, "Narrations/en" would otherwise stay held.
  ManagerSound::UnloadNarrations();
  EXPECT_FALSE(engine->service<eng::ClipLibrary>().holds("Narrations/en"));
}

TEST_F(ManagerSoundNarrations, MissingOrForeignLanguageFolderLeavesAnEmptySetAndSaysSo) {
  struct Case {
    std::string code;
    const char* message;
  };
  // Two kinds of failure: "de" is accepted as a language but its folder gives no clips, while the
  // other two are refused as codes before a folder counts.
  const Case cases[] = {
      {"de", "ManagerSound error: the narration set \"Narrations/de\" holds no clips."},
      {"../en", "ManagerSound error: language \"../en\" has no narration set."},
      {"xx", "ManagerSound error: language \"xx\" has no narration set."},
  };
  for (const Case& c : cases) {
    eng::log::clear();
    language = c.code;
    init();
    EXPECT_TRUE(ManagerSound::Narrations.empty()) << c.code;
    EXPECT_TRUE(eng::log::contains(c.message)) << c.code;
    EXPECT_EQ(ManagerSound::PlayNarration("hello"), nullptr);
  }
}

}  // namespace

namespace {

class ManagerSoundNarrationsOnTheirWay : public test::SoundFixture {};

TEST_F(ManagerSoundNarrationsOnTheirWay, ANarrationAskedForBeforeTheSetIsInPlaysForItsLength) {
  // Init starts reading the set in the background; nothing has arrived yet.
  ManagerSound::Init(ManagerSoundSource::DefaultTemplate(), 1, 1, 1, 1);
  EXPECT_TRUE(ManagerSound::Narrations.empty());
  // With the set still empty, the clip is looked up by itself, so an early narration is neither
  // lost nor late.
  Ref s = ManagerSound::PlayNarration("hello");
  ASSERT_TRUE(s) << "found on its own while the set is on its way";
  EXPECT_NEAR(s->clip->length(), 0.5, 1e-9);
  EXPECT_EQ(ManagerSound::PlayNarration("nowhere"), nullptr);
  EXPECT_TRUE(eng::log::contains("narration \"nowhere\" is not in the set \"Narrations/en\"."));

  engine->service<eng::ClipLibrary>().finishLoading();
  ASSERT_EQ(ManagerSound::Narrations.size(), 3u);
  // The same clip object has to turn up in both places; a second copy would fail this comparison.
  EXPECT_EQ(ManagerSound::FindNarration("hello"), s->clip) << "the set holds the clip that is playing";
  EXPECT_EQ(framesUntilGone(s), 30);
}

}  // namespace
