#pragma once
// A sound as 16-bit samples at the file's own rate and channel count (mono or stereo). A clip is
// held in memory (effects, music, sounds made in code), or opened from its file's header only (a
// narration set): then its length is known at once, and its samples are decoded when a voice
// plays it and let go when the last voice playing it has finished.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/ClipFile.h"

namespace eng {

using SamplesPtr = std::shared_ptr<const ClipSamples>;

class AudioClip {
 public:
  /// A clip from stereo interleaved samples of -1 to 1 (synthesised sounds, tests), kept 16-bit.
  AudioClip(std::string name, int sampleRate, std::vector<float> stereo);
  /// A clip from 16-bit samples interleaved by `channels` (1 or 2).
  AudioClip(std::string name, int sampleRate, int channels, ClipSamples samples);
  /// A clip whose samples stay in its file until played (see open).
  AudioClip(std::string name, std::filesystem::path file, const ClipHeader& header);

  /// Decodes a WAV or Ogg Vorbis file whole and keeps its samples; null (logged) when it cannot be read.
  static std::shared_ptr<const AudioClip> load(const std::filesystem::path& file);
  /// Reads only the header of a WAV or Ogg Vorbis file: the samples are decoded when the clip is
  /// played. A WAV that is not 16-bit PCM is decoded whole at once. Null, with the reason in
  /// `error`, when the file is no clip. Logs nothing, so a worker thread may open clips.
  static std::shared_ptr<const AudioClip> open(const std::filesystem::path& file, std::string& error);

  /// The file's name without its extension.
  const std::string& name() const { return name_; }
  /// Sample frames per second.
  int sampleRate() const { return rate_; }
  /// 1 (mono) or 2 (stereo).
  int channels() const { return channels_; }
  /// Sample frames (one sample per channel each).
  std::size_t frames() const { return frames_; }
  /// Exact length in seconds.
  double length() const { return rate_ > 0 ? static_cast<double>(frames_) / rate_ : 0.0; }

  /// The samples (exactly frames() × channels()): held, or decoded from the file now and shared
  /// by everyone who plays the clip until the last lets go. Null (logged) when the file can no
  /// longer be read. Main thread only.
  SamplesPtr samples() const;
  /// True while the samples are in memory (always, for a clip that was not opened from a file).
  bool resident() const { return held_ || !decoded_.expired(); }
  /// Times the samples were decoded from the file (0 for a clip held in memory).
  int decodes() const { return decodes_; }

 private:
  std::string name_;
  int rate_ = 0;
  int channels_ = 1;
  std::size_t frames_ = 0;
  SamplesPtr held_;                  // a clip in memory
  std::filesystem::path file_;       // a clip opened by its header
  ClipHeader header_;
  mutable std::weak_ptr<const ClipSamples> decoded_;
  mutable int decodes_ = 0;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
