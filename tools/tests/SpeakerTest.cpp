#include <gtest/gtest.h>

#include <filesystem>

#include "tools/audio/Wav.h"
#include "tools/narration/Speaker.h"
#include "tools/tests/TempFile.h"

using namespace qv::tools;

namespace {
std::filesystem::path tempWav(const char* name) { return tempFile(name); }
}  // namespace

TEST(Speaker, SpeaksASentenceInTheGameFormat) {
  const auto wav = tempWav("qv_speaker_test.wav");
  ASSERT_EQ(speak({QV_ESPEAK, "es-419+f3", 135, 60}, "¡Muy bien!", wav), "");
  std::string error;
  const auto info = readWavInfo(wav, error);
  ASSERT_TRUE(info) << error;
  EXPECT_EQ(checkGameFormat(*info), "");
  EXPECT_GT(info->frames, 22050u / 4);  // at least a quarter of a second of speech
  std::filesystem::remove(wav);
}

TEST(Speaker, ASentenceThatLooksLikeOptionsIsOnlySpoken) {
  // The sentence is text to speak, never arguments: "-w" here must not name another output file.
  const auto wav = tempWav("qv_speaker_options.wav");
  const auto hijack = tempWav("qv_speaker_hijacked.wav");
  std::filesystem::remove(hijack);
  ASSERT_EQ(speak({QV_ESPEAK, "en-gb", 135, 60}, "-w " + hijack.string() + " ; rm -rf x", wav), "");
  EXPECT_FALSE(std::filesystem::exists(hijack));
  std::string error;
  EXPECT_TRUE(readWavInfo(wav, error));
  std::filesystem::remove(wav);
}

TEST(Speaker, AnUnknownVoiceVariantOrProgramIsReported) {
  // espeak-ng itself would quietly speak these with some other voice.
  EXPECT_EQ(checkVoice({QV_ESPEAK, "no-such", 135, 60}), "espeak-ng has no voice 'no-such'");
  EXPECT_EQ(checkVoice({QV_ESPEAK, "es", 135, 60}), "");
  EXPECT_EQ(checkVoice({QV_ESPEAK, "es-419+f3", 135, 60}), "");
  EXPECT_EQ(checkVoice({QV_ESPEAK, "es+nosuch", 135, 60}), "espeak-ng has no voice variant 'nosuch'");
  EXPECT_NE(checkVoice({"/nonexistent/espeak-ng", "en", 135, 60}), "");
  EXPECT_NE(speak({"/nonexistent/espeak-ng", "en", 135, 60}, "Hello", tempWav("qv_speaker_bad.wav")), "");
}
