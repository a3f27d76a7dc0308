/*
 * Writes a tone with writeOgg and reads it back twice, through readOggInfo for its format and
 * through the vorbisfile library for its samples. Length, size and sound are each held to a limit.
 * A second test checks the messages for files and formats that are refused.
 */
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <fstream>

#include "tools/audio/Ogg.h"
#include "tools/tests/TempFile.h"

namespace fs = std::filesystem;
using namespace qv::tools;

TEST(Ogg, AClipKeepsItsExactLengthAndItsSound) {
  const auto file = tempFile("tone.ogg");
  // An odd length, not a multiple of any block size; a loud tone, so the coding's noise is small beside it.
  std::vector<float> tone(22050 + 1234);
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(6.2831853f * 330.f * static_cast<float>(i) / 22050.f);
  ASSERT_EQ(writeOgg(file, tone, 22050), "");
  // A finished write must leave no ".part" file beside the clip.
  EXPECT_FALSE(fs::exists(fs::path(file.string() + ".part")));

  std::string error;
  const auto info = readOggInfo(file, error);
  ASSERT_TRUE(info) << error;
  EXPECT_EQ(info->channels, 1);
  EXPECT_EQ(info->sampleRate, 22050);
  EXPECT_EQ(info->frames, tone.size());
  EXPECT_EQ(checkNarrationFormat(*info), "");
  // The 23284 samples would fill 46568 bytes at 16 bits, and the limit is a fifth of that, 9313
  // bytes.
  EXPECT_LT(fs::file_size(file), tone.size() * 2 / 5) << "no smaller than 16-bit samples";

  OggVorbis_File vf;
  ASSERT_EQ(ov_fopen(file.c_str(), &vf), 0);
  std::vector<float> decoded;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    const long n = ov_read_float(&vf, &pcm, 4096, &section);
    // Zero marks the end and a negative value an error. Both stop the loop, and the size check
    // below catches a stream that broke off early.
    if (n <= 0) break;
    // The buffer belongs to the decoder and lasts only until the next read, so it is copied at
    // once. pcm[0] is the single channel.
    decoded.insert(decoded.end(), pcm[0], pcm[0] + n);
  }
  // Closes the file as well, so it comes before the removal.
  ov_clear(&vf);
  ASSERT_EQ(decoded.size(), tone.size());
  double error2 = 0, signal2 = 0;
  for (std::size_t i = 0; i < tone.size(); ++i) {
    error2 += (decoded[i] - tone[i]) * (decoded[i] - tone[i]);
    signal2 += tone[i] * tone[i];
  }
  EXPECT_LT(error2 / signal2, 0.01) << "the tone comes back at least 20 dB above the coding noise";
  fs::remove(file);
}

TEST(Ogg, WhatIsNoNarrationClipIsNamed) {
  const auto file = tempFile("not.ogg");
  std::ofstream(file) << "not an ogg file";
  std::string error;
  EXPECT_FALSE(readOggInfo(file, error));
  EXPECT_EQ(error, "is not an Ogg Vorbis file");
  fs::remove(file);

  // Each case breaks one rule only, so its message cannot come from another.
  EXPECT_EQ(checkNarrationFormat({2, 22050, 100}), "is not mono");
  EXPECT_EQ(checkNarrationFormat({1, 8000, 100}), "is not at 22050 or 44100 Hz");
  EXPECT_EQ(checkNarrationFormat({1, 44100, 0}), "holds no sound");
}
