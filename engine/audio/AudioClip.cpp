#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace eng {
namespace {

std::shared_ptr<const AudioClip> loadWav(const std::filesystem::path& file, const std::string& name) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) {
    log::error("Audio: could not read the WAV file {}: {}", file.string(), SDL_GetError());
    return nullptr;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, spec.freq) < 0) {
    log::error("Audio: the WAV file {} has a format that cannot be converted: {}", file.string(), SDL_GetError());
    SDL_FreeWAV(buffer);
    return nullptr;
  }
  std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::copy(buffer, buffer + length, work.begin());
  SDL_FreeWAV(buffer);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    log::error("Audio: converting {} failed: {}", file.string(), SDL_GetError());
    return nullptr;
  }
  const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
  std::vector<float> samples(bytes / sizeof(float) / 2 * 2);
  std::copy_n(reinterpret_cast<const float*>(work.data()), samples.size(), samples.data());
  return std::make_shared<AudioClip>(name, spec.freq, std::move(samples));
}

// Ogg goes through libvorbisfile: SDL_mixer's decoder needs its own opened device and converts to
// that device's format, while we mix on a device of our own (and on none, headless).
std::shared_ptr<const AudioClip> loadOgg(const std::filesystem::path& file, const std::string& name) {
  OggVorbis_File vf;
  if (ov_fopen(file.string().c_str(), &vf) != 0) {
    log::error("Audio: could not read the Ogg file {}", file.string());
    return nullptr;
  }
  const vorbis_info* info = ov_info(&vf, -1);
  const int channels = info ? info->channels : 0;
  const int rate = info ? static_cast<int>(info->rate) : 0;
  if (channels < 1 || rate <= 0) {
    log::error("Audio: the Ogg file {} has no audio stream", file.string());
    ov_clear(&vf);
    return nullptr;
  }
  std::vector<float> samples;
  const ogg_int64_t total = ov_pcm_total(&vf, -1);
  if (total > 0) samples.reserve(static_cast<std::size_t>(total) * 2);
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    const long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n == 0) break;
    if (n < 0) {
      if (n == OV_HOLE) continue;
      log::error("Audio: the Ogg file {} is damaged; kept what was read before the damage", file.string());
      break;
    }
    for (long i = 0; i < n; ++i) {
      samples.push_back(pcm[0][i]);
      samples.push_back(pcm[channels > 1 ? 1 : 0][i]);
    }
  }
  ov_clear(&vf);
  return std::make_shared<AudioClip>(name, rate, std::move(samples));
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> stereo)
    : name_(std::move(name)), rate_(sampleRate), samples_(std::move(stereo)) {
  if (samples_.size() % 2) samples_.pop_back();
}

std::shared_ptr<const AudioClip> AudioClip::load(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const std::string name = file.stem().string();
  if (ext == ".wav") return loadWav(file, name);
  if (ext == ".ogg") return loadOgg(file, name);
  log::error("Audio: {} is neither a WAV nor an Ogg file", file.string());
  return nullptr;
}

}  // namespace eng
