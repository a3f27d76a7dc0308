/*
 * Checks how a volume reaches a source: the value of its type, times the global volume, times the
 * draw of a Setup where there is one. The setters take shares of the maximum given to init and
 * update sources that already play as well as later ones. Mute acts on the background alone and
 * stays in force for backgrounds started while it is on.
 */
#include "tests/game/SoundFixture.h"

namespace {

using Ref = eng::Ref<ManagerSoundSource>;

class ManagerSoundVolumes : public test::SoundFixture {};

TEST_F(ManagerSoundVolumes, ClampedVolumeReadsPercentagesAndKeepsWithinZeroToOne) {
  struct Case {
    float in, out;
  };
  // Values up to 1 are taken as they are and larger ones as percentages, so 1 is full volume but
  // 1.5 is 0.015. 250 gives 2.5 and is cut to 1; NaN and negatives give 0.
  const Case cases[] = {{-1, 0}, {0, 0}, {0.3f, 0.3f}, {1, 1}, {1.5f, 0.015f}, {50, 0.5f}, {99, 0.99f},
                        {100, 1}, {250, 1}, {std::nanf(""), 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ManagerSound::ClampedVolume(c.in), c.out) << c.in;
}

TEST_F(ManagerSoundVolumes, SettersScaleByTheirMaximumAndReachLiveSources) {
  init(/*background*/ 0.5f, /*effects*/ 0.8f, /*narrations*/ 1, /*global*/ 1);
  Ref tune = ManagerSound::PlayBackground(clip("tune", 1));
  Ref pop = ManagerSound::PlayEffect(clip("pop", 1));
  Ref voice = ManagerSound::PlayNarration("hello");
  EXPECT_FLOAT_EQ(volume(tune), 0.5f);
  EXPECT_FLOAT_EQ(volume(pop), 0.8f);
  EXPECT_FLOAT_EQ(volume(voice), 1);

  const struct {
    float given, global;
  } globals[] = {{50, 0.5f}, {250, 1}, {-1, 0}, {0.25f, 0.25f}};
  for (const auto& g : globals) {
    ManagerSound::SetGlobalVolume(g.given);
    EXPECT_FLOAT_EQ(ManagerSound::VOLUME_GLOBAL, g.global) << g.given;
    // With 50 given, the global volume is 0.5, so the tune plays at 0.25, the effect at 0.4 and
    // the voice at 0.5.
    EXPECT_FLOAT_EQ(volume(tune), g.global * 0.5f);
    EXPECT_FLOAT_EQ(volume(pop), g.global * 0.8f);
    EXPECT_FLOAT_EQ(volume(voice), g.global);
  }
  ManagerSound::SetGlobalVolume(1);
  ManagerSound::SetEffectVolume(0.5f);
  // Half of the 0.8 that init set as the maximum for effects.
  EXPECT_FLOAT_EQ(ManagerSound::VOLUME_EFFECTS, 0.4f);
  EXPECT_FLOAT_EQ(volume(pop), 0.4f);
  EXPECT_FLOAT_EQ(volume(tune), 0.5f);  // other types untouched
  ManagerSound::SetNarrationVolume(0.5f);
  EXPECT_FLOAT_EQ(volume(voice), 0.5f);
  // A new source gets the product when it is played.
  EXPECT_FLOAT_EQ(volume(ManagerSound::PlayEffect(clip("pop2", 1))), 0.4f);
}

TEST_F(ManagerSoundVolumes, MuteSilencesOnlyTheBackgroundAndToggles) {
  init(0.7f);
  Ref tune = ManagerSound::PlayBackground(clip("tune", 1));
  EXPECT_TRUE(ManagerSound::Mute());
  EXPECT_FLOAT_EQ(volume(tune), 0);
  Ref next = ManagerSound::PlayBackground(clip("chapter", 1));
  Ref pop = ManagerSound::PlayEffect(clip("pop", 1));
  Ref voice = ManagerSound::PlayNarration("hello");
  // A muted background still runs, at volume 0.
  EXPECT_TRUE(playing(next));
  EXPECT_FLOAT_EQ(volume(next), 0);
  EXPECT_FLOAT_EQ(volume(pop), 1);
  EXPECT_FLOAT_EQ(volume(voice), 1);
  // A ready-made background with its own volume range stays silent too.
  ManagerSound::Setup loud{clip("drums", 1), ManagerSound::Setup::Type::Background, {1, 1}, {0.9f, 0.9f}};
  EXPECT_FLOAT_EQ(volume(loud.Play()), 0);

  // Mute returns the new state, and the second call brings back the 0.7 from init and not full
  // volume.
  EXPECT_FALSE(ManagerSound::Mute());
  EXPECT_FLOAT_EQ(ManagerSound::VOLUME_BACKGROUND, 0.7f);
  EXPECT_FLOAT_EQ(volume(ManagerSound::PlayBackground(clip("again", 1))), 0.7f);
}

TEST_F(ManagerSoundVolumes, SecondInitStartsUnmuted) {
  init();
  ManagerSound::Mute();
  init();
  // If the flag outlived init, the next Mute() would switch the sound on instead of off.
  EXPECT_FALSE(ManagerSound::MUTED);
  EXPECT_TRUE(ManagerSound::Mute());  // the stored mute applied after start-up silences
  EXPECT_FLOAT_EQ(ManagerSound::VOLUME_BACKGROUND, 0);
}

TEST_F(ManagerSoundVolumes, SetupDrawsVolumeAndPitchAndPitchSetsTheLength) {
  init();
  ManagerSound::SetGlobalVolume(0.5f);
  // Equal bounds fix the draw: pitch 2 and volume 0.4. The narration then lasts 0.5 / 2 = 0.25 s,
  // 15 frames, at 0.4 * 0.5 = 0.2, and the 5 s of the clip given here do not count.
  ManagerSound::Setup fast{clip("hello", 5), ManagerSound::Setup::Type::Narration, {2, 2}, {0.4f, 0.4f}};
  Ref s = fast.Play();  // the set's "hello", 0.5 s, at twice the speed
  Ref after = ManagerSound::PlayNarration("bye");
  ASSERT_TRUE(s);
  EXPECT_NEAR(s->clip->length(), 0.5, 1e-9);
  EXPECT_FLOAT_EQ(volume(s), 0.2f);
  EXPECT_FLOAT_EQ(s->source->pitch(), 2);
  EXPECT_EQ(framesUntilGone(s), 15);
  EXPECT_TRUE(playing(after));

  ManagerSound::Setup ranged{clip("pop", 1), ManagerSound::Setup::Type::Effect, {0.5f, 1.5f}, {0.2f, 0.6f}};
  for (int i = 0; i < 20; ++i) {
    Ref e = ranged.Play();
    // The global 0.5 turns the range 0.2 to 0.6 into 0.1 to 0.3. The small slack covers float
    // rounding.
    EXPECT_GE(volume(e), 0.5f * 0.2f - 1e-6f);
    EXPECT_LE(volume(e), 0.5f * 0.6f + 1e-6f);
    EXPECT_GE(e->source->pitch(), 0.5f);
    EXPECT_LE(e->source->pitch(), 1.5f);
  }
  ManagerSound::Setup missing{clip("nowhere", 1), ManagerSound::Setup::Type::Narration, {1, 1}, {1, 1}};
  EXPECT_EQ(missing.Play(), nullptr);
}

}  // namespace
