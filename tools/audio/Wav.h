#pragma once
// The one audio format the asset tools write and accept: 16-bit PCM, mono, 22050 or 44100 Hz.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qv::tools {

/// What a WAV header says about its sound.
struct WavInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  int format = 0;            // 1 is PCM
  std::uint32_t frames = 0;  // sample frames in the data chunk
};

/// Writes mono 16-bit PCM; samples are clamped to [-1, 1]. False when the file cannot be written.
bool writeWav(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);

/// Reads the header of a WAV file; nullopt, with the reason in `error`, when it is not one.
std::optional<WavInfo> readWavInfo(const std::filesystem::path& path, std::string& error);

/// Empty when the sound is in the game's format, otherwise what is wrong with it.
std::string checkGameFormat(const WavInfo& info);

}  // namespace qv::tools
