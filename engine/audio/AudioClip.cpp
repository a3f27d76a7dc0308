/*
 * Gives out a sound's samples from one of two places: a block the clip holds for good, or its
 * file, decoded on demand and remembered only through a weak pointer. Opening a file picks the
 * second way unless its format has to be converted whole, and load() turns such a clip into a held
 * one.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {
namespace {

// An odd last value is dropped to keep whole stereo frames. Full scale 1.0 would give 32768, one
// too many for 16 bits, so it is clamped to 32767.
ClipSamples toSixteenBit(const std::vector<float>& samples) {
  ClipSamples out(samples.size() / 2 * 2);
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::clamp(std::lround(samples[i] * 32768.f), -32768l, 32767l));
  return out;
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> stereo)
    : AudioClip(std::move(name), sampleRate, 2, toSixteenBit(stereo)) {}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, ClipSamples samples)
    : name_(std::move(name)), rate_(sampleRate), channels_(std::clamp(channels, 1, 2)) {
  // A partial last frame is cut before counting: 7 stereo samples become 6, which is 3 frames.
  samples.resize(samples.size() / static_cast<std::size_t>(channels_) * static_cast<std::size_t>(channels_));
  frames_ = samples.size() / static_cast<std::size_t>(channels_);
  held_ = std::make_shared<const ClipSamples>(std::move(samples));
}

AudioClip::AudioClip(std::string name, std::filesystem::path file, const ClipHeader& header)
    : name_(std::move(name)),
      rate_(header.sampleRate),
      channels_(std::clamp(header.channels, 1, 2)),
      frames_(static_cast<std::size_t>(header.frames)),
      file_(std::move(file)),
      header_(header) {
  // The decoder sizes and interleaves its output by the header, so both must agree on the channel
  // count.
  header_.channels = channels_;
}

std::shared_ptr<const AudioClip> AudioClip::load(const std::filesystem::path& file) {
  std::string error;
  auto clip = open(file, error);
  if (!clip) {
    log::error("Audio: the clip {} {}", file.string(), error);
    return nullptr;
  }
  if (clip->held_) return clip;
  SamplesPtr samples = clip->samples();
  if (!samples) return nullptr;
  // The opened clip would let its samples go, so they are copied into a new clip that owns them.
  return std::make_shared<AudioClip>(clip->name(), clip->sampleRate(), clip->channels(), ClipSamples(*samples));
}

std::shared_ptr<const AudioClip> AudioClip::open(const std::filesystem::path& file, std::string& error) {
  const std::string name = file.stem().string();
  const auto header = readClipHeader(file, error);
  if (!header) return nullptr;
  if (header->format != ClipHeader::Format::WavOther) return std::make_shared<AudioClip>(name, file, *header);
  // Another kind of WAV (8-bit, float, compressed): SDL converts it, whole, once.
  int rate = 0, channels = 0;
  auto samples = decodeWholeWav(file, rate, channels, error);
  if (!samples) return nullptr;
  return std::make_shared<AudioClip>(name, rate, channels, std::move(*samples));
}

SamplesPtr AudioClip::samples() const {
  if (held_) return held_;
  if (SamplesPtr shared = decoded_.lock()) return shared;
  std::string error;
  auto samples = decodeClip(file_, header_, error);
  // An error may come together with samples when the file ends early; it is logged and the clip
  // still plays.
  if (!error.empty()) log::error("Audio: the clip {} {}", file_.string(), error);
  if (!samples) return nullptr;
  ++decodes_;
  SamplesPtr shared = std::make_shared<const ClipSamples>(std::move(*samples));
  decoded_ = shared;
  return shared;
}

}  // namespace eng
