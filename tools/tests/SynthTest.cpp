/*
 * Exercises the tools' sound chain from recipe text to samples to WAV file. Most tests write a
 * small recipe inline, parse it, and either look at the parsed notes or render them and measure
 * length, pitch and loudness. The WAV tests write to a per-process temporary path, read the file
 * back and then remove it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "tools/audio/Wav.h"
#include "tools/synth/Recipe.h"
#include "tools/synth/Synth.h"
#include "tools/tests/TempFile.h"

using namespace qv::tools;

namespace {
// A parse error is reported as a non-fatal failure quoting the first message, so the calling test
// carries on with whatever recipe came back.
Recipe parsed(const char* text) {
  auto r = parseRecipe(text);
  EXPECT_TRUE(r.errors.empty()) << (r.errors.empty() ? "" : r.errors.front());
  return r.recipe;
}

// Frequency from the rising zero crossings of a stretch of samples.
double measuredHz(const std::vector<float>& s, std::size_t from, std::size_t to, int rate) {
  // The range is half open and must not be empty, and the loop starts one past its beginning
  // because each step looks back a sample. For 440 Hz over 20000 samples at 22050 Hz it counts
  // about 399 crossings; one crossing more or less shifts the result by about 1.1 Hz, hence the 3
  // Hz tolerances below.
  int crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
  return crossings * static_cast<double>(rate) / static_cast<double>(to - from);
}
}  // namespace

TEST(SoundRecipe, NoteNamesFollowEqualTemperament) {
  EXPECT_DOUBLE_EQ(noteHz("A4"), 440.0);
  EXPECT_NEAR(noteHz("C4"), 261.63, 0.01);
  EXPECT_NEAR(noteHz("C#5"), noteHz("Db5"), 1e-9);
  EXPECT_NEAR(noteHz("A5"), 880.0, 1e-9);
  // Zero is the answer for a name that is not a note, including a missing octave, a lower-case
  // letter and octave 9.
  for (const char* bad : {"H4", "A", "A9", "a4", "A#"}) EXPECT_EQ(noteHz(bad), 0.0) << bad;
}

TEST(SoundRecipe, ReportsFaultsByLine) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"voice a sine\nb: C4:1\n", "line 2: notes for unknown voice 'b'"},
      {"voice a wobble\n", "line 1: unknown wave 'wobble'"},
      {"voice a sine\na: C4\n", "line 2: 'C4' needs a length in beats"},
      {"voice a sine\na: X4:1\n", "line 2: unknown pitch in 'X4:1'"},
      {"rate 48000\nvoice a sine\na: C4:1\n", "line 1: 'rate' is 22050 or 44100"},
      {"voice a sine env 0.1 0.1\n", "line 1: 'env' needs 4 value(s)"},
      {"voice a sine\nvoice a saw\n", "line 2: voice 'a' is defined twice"},
      {"voice a sine\n", "the recipe plays no note"},
      {"voice a sine\na*0: C4:1\n", "line 2: bad repeat count in 'a*0:'"},
      {"loop yes\nvoice a sine\nvoice b sine\na: C4:4\nb: C3:3\n", "voice 'b' ends at beat 3 but the loop lasts 4 beats"},
  };
  for (const auto& c : cases) {
    const auto r = parseRecipe(c.text);
    ASSERT_FALSE(r.errors.empty()) << c.text;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and a message may say more after the expected text.
    EXPECT_EQ(r.errors[0].rfind(c.expected, 0), 0u) << r.errors[0];
  }
}

TEST(SoundSynth, PlaysTheWrittenPitchForTheWrittenLength) {
  const auto r = parsed("rate 22050\ntempo 60\nvoice a sine env 0 0 1 0 gate 1\na: A4:1 A5:1\n");
  const auto s = render(r);
  // At tempo 60 a beat lasts one second, so two one-beat notes fill 44100 samples. The windows
  // measured below stay at least 1000 samples clear of each note's start and end.
  ASSERT_EQ(s.size(), 2u * 22050u);
  EXPECT_NEAR(measuredHz(s, 1000, 21000, 22050), 440.0, 3.0);
  EXPECT_NEAR(measuredHz(s, 23050, 43000, 22050), 880.0, 3.0);
  float loudest = 0;
  for (float v : s) loudest = std::max(loudest, std::abs(v));
  EXPECT_NEAR(loudest, 0.8f, 1e-3);
}

TEST(SoundSynth, AGlideMovesFromTheFirstPitchToTheSecond) {
  const auto s = render(parsed("tempo 60\nvoice a square env 0 0 1 0 gate 1\na: A4~A5:2\n"));
  // The two-beat glide spans 44100 samples, so these windows cover roughly its first and last
  // tenth.
  EXPECT_LT(measuredHz(s, 0, 4000, 22050), 500.0);
  EXPECT_GT(measuredHz(s, 40000, 44100, 22050), 800.0);
}

TEST(SoundSynth, ALoopLastsExactlyItsBeatsAndWrapsItsTail) {
  // The last note's release runs past the end of the loop and must sound at its start instead.
  const auto r = parsed("tempo 120\nloop yes\nvoice a sine env 0 0 1 0.5\na: -:3 C5:1\n");
  const auto s = render(r);
  // Four beats at tempo 120 last two seconds; the half-second release must not lengthen the loop.
  ASSERT_EQ(s.size(), 22050u * 2);
  float startLoud = 0;
  // The loop opens with a three-beat rest, so sound here can come only from the wrapped release.
  for (std::size_t i = 0; i < 2000; ++i) startLoud = std::max(startLoud, std::abs(s[i]));
  EXPECT_GT(startLoud, 0.05f);

  const auto oneShot = render(parsed("tempo 120\nvoice a sine env 0 0 1 0.5\na: -:3 C5:1\n"));
  // Without looping, the release adds its 0.5 s, 11025 samples, after the last beat.
  EXPECT_EQ(oneShot.size(), 22050u * 2 + 11025u);
  EXPECT_EQ(oneShot.front(), 0.0f);
  EXPECT_NEAR(oneShot.back(), 0.0f, 1e-6);
}

TEST(SoundSynth, TheSameRecipeGivesTheSameSamples) {
  const char* text = "voice n noise env 0.001 0.05 0 0.02\nn: C4:0.5 C4:0.5\n";
  // Samples are compared exactly, so the noise must not depend on anything left over from an
  // earlier render.
  EXPECT_EQ(render(parsed(text)), render(parsed(text)));
}

TEST(Wav, WrittenFilesAreInTheGameFormat) {
  const auto path = tempFile("wav_test.wav");
  ASSERT_TRUE(writeWav(path, {0.0f, 0.5f, -1.5f, 1.0f}, 44100));
  std::string error;
  const auto info = readWavInfo(path, error);
  ASSERT_TRUE(info) << error;
  EXPECT_EQ(info->frames, 4u);
  EXPECT_EQ(info->sampleRate, 44100);
  EXPECT_EQ(checkGameFormat(*info), "");
  // Each case spoils one value: the channel count comes first, the sample rate second and the
  // frame count last.
  EXPECT_EQ(checkGameFormat({2, 22050, 16, 1, 10}), "is not mono");
  EXPECT_EQ(checkGameFormat({1, 48000, 16, 1, 10}), "is not at 22050 or 44100 Hz");
  EXPECT_EQ(checkGameFormat({1, 22050, 16, 1, 0}), "holds no sound");
  std::filesystem::remove(path);
  EXPECT_FALSE(readWavInfo(path, error));
}

TEST(SoundRecipe, PartsFollowOneAnotherWithRestsChordsRepeatsAndPositions) {
  // The repeated part takes 2 x 1.5 = 3 beats, and the next line for the same voice continues from
  // there. A # inside a note name is a sharp, while one after a space starts a comment, so F#5 is
  // never played.
  const auto r = parsed("# a comment\nvoice a sine  # and another\na*2: C4:1 -:0.5\na: E4+G4:2!0.5 @10 A#4:1 # F#5:1\n");
  const auto& n = r.voices[0].notes;
  ASSERT_EQ(n.size(), 5u);
  EXPECT_DOUBLE_EQ(n[0].startBeat, 0);
  EXPECT_DOUBLE_EQ(n[1].startBeat, 1.5);  // after the note and the rest
  EXPECT_DOUBLE_EQ(n[2].startBeat, 3);    // the chord's two notes start together
  EXPECT_DOUBLE_EQ(n[3].startBeat, 3);
  EXPECT_NEAR(n[3].fromHz, noteHz("G4"), 1e-9);
  EXPECT_DOUBLE_EQ(n[3].velocity, 0.5);
  EXPECT_DOUBLE_EQ(n[4].startBeat, 10);
  EXPECT_NEAR(n[4].fromHz, noteHz("Bb4"), 1e-9);
  EXPECT_DOUBLE_EQ(r.voices[0].cursorBeat, 11);
}

TEST(Wav, SamplesReadBackAndSilenceIsTrimmedWithAMargin) {
  const int rate = 22050;
  std::vector<float> s(rate, 0.0f);                                 // one second of silence...
  for (int i = rate / 2; i < rate / 2 + 2205; ++i) s[i] = 0.5f;     // ...with 0.1 s of sound in the middle
  const auto path = tempFile("trim_test.wav");
  ASSERT_TRUE(writeWav(path, s, rate));
  int readRate = 0;
  std::string error;
  const auto back = readWavSamples(path, readRate, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(readRate, rate);
  ASSERT_EQ(back->size(), s.size());
  EXPECT_NEAR((*back)[rate / 2], 0.5f, 1e-4);
  std::filesystem::remove(path);

  const auto trimmed = trimSilence(*back, rate);
  // The margins are 1102.5 and 3307.5 samples, both rounded down.
  EXPECT_EQ(trimmed.size(), 2205u + 1102u + 3307u);  // the sound, 0.05 s before and 0.15 s after
  // The leading margin fills indexes 0 to 1101, so the sound begins at 1102.
  EXPECT_NEAR(trimmed[1102], 0.5f, 1e-4);
  EXPECT_TRUE(trimSilence(std::vector<float>(100, 0.0f), rate).empty());
}
