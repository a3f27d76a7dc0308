#pragma once
// A sound decoded into memory: interleaved stereo float samples at the file's own rate.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
 public:
  /// A clip from samples already in memory (synthesised sounds, tests): stereo interleaved.
  AudioClip(std::string name, int sampleRate, std::vector<float> stereo);

  /// Decodes a WAV or Ogg Vorbis file; null (logged) when it cannot be read.
  static std::shared_ptr<const AudioClip> load(const std::filesystem::path& file);

  /// The file's name without its extension.
  const std::string& name() const { return name_; }
  int sampleRate() const { return rate_; }
  /// Sample frames (one left and one right sample each).
  std::size_t frames() const { return samples_.size() / 2; }
  /// Exact length in seconds.
  double length() const { return rate_ > 0 ? static_cast<double>(frames()) / rate_ : 0.0; }
  const std::vector<float>& samples() const { return samples_; }

 private:
  std::string name_;
  int rate_;
  std::vector<float> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
