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
  std::uint64_t dataOffset = 0;  // where the samples start in the file
};

/// Writes mono 16-bit PCM; samples are clamped to [-1, 1]. False when the file cannot be written.
bool writeWav(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);

/// Reads the header of a WAV file; nullopt, with the reason in `error`, when it is not one.
std::optional<WavInfo> readWavInfo(const std::filesystem::path& path, std::string& error);

/// Empty when the sound is in the game's format, otherwise what is wrong with it.
std::string checkGameFormat(const WavInfo& info);

}  // namespace qv::tools

namespace qv::tools {

/// Reads the samples of a mono 16-bit PCM file; nullopt, with the reason in `error`, otherwise.
std::optional<std::vector<float>> readWavSamples(const std::filesystem::path& path, int& sampleRate, std::string& error);

/// Cuts the silence (below `threshold`) off both ends, keeping a short margin so nothing clipped.
std::vector<float> trimSilence(const std::vector<float>& samples, int sampleRate, float threshold = 0.01f);

}  // namespace qv::tools
