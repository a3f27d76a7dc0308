/*
 * Reads sound files in two steps: a quick look at the header for rate, channels and length, then a
 * decode into a buffer sized from that header. The two must describe the same file, since the
 * decoders fill exactly the frames promised and report a shortfall. WAV files other than 16-bit
 * mono or stereo PCM get no usable length from the first step and go through SDL's converter
 * instead. Failures come back as phrases that the caller puts after the file's name.
 */
#include "engine/audio/ClipFile.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace eng {
namespace {

std::uint32_t le32(const unsigned char* p) {
  // The top byte is widened to unsigned before the shift, as a value of 128 or more would
  // otherwise run into the sign bit of an int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::string lowerExtension(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

std::optional<ClipHeader> readWavHeader(const std::filesystem::path& file, std::string& error) {
  std::ifstream f(file, std::ios::binary);
  if (!f) {
    error = "cannot be opened";
    return std::nullopt;
  }
  std::array<unsigned char, 12> riff{};
  if (!f.read(reinterpret_cast<char*>(riff.data()), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
      std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
    error = "is not a WAV file";
    return std::nullopt;
  }
  ClipHeader h;
  int format = 0, bits = 0;
  bool haveFormat = false;
  std::array<unsigned char, 8> chunk{};
  // Walks the chunks, each an 8-byte head of name and size followed by its body, until the data
  // chunk settles the result. Unknown chunks are skipped.
  while (f.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
    const std::uint32_t size = le32(chunk.data() + 4);
    if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
      std::array<unsigned char, 16> fmt{};
      if (size < 16 || !f.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) break;
      format = le16(fmt.data());
      h.channels = le16(fmt.data() + 2);
      h.sampleRate = static_cast<int>(le32(fmt.data() + 4));
      bits = le16(fmt.data() + 14);
      haveFormat = true;
      // Skips the rest of a longer format chunk, plus the padding byte that follows a body of odd
      // size. For a size of 18 that is 2 bytes; without it the next head would be read from the
      // wrong place.
      f.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
    } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
      // The data cannot be measured before its format is known, so a data chunk that comes first
      // ends the search.
      if (!haveFormat) break;
      if (format != 1 || bits != 16 || h.channels < 1 || h.channels > 2 || h.sampleRate <= 0) {
        // Only the format is to be relied on in this header: the data offset and frame count have
        // not been worked out.
        h.format = ClipHeader::Format::WavOther;
        return h;
      }
      // A header still holding a streaming writer's placeholder says more than the file has: trust the file.
      h.dataOffset = static_cast<std::uint64_t>(f.tellg());
      f.seekg(0, std::ios::end);
      const auto left = static_cast<std::uint64_t>(f.tellg()) - h.dataOffset;
      // With 1000 bytes left in the file and a size field of 4294967295, a stereo clip gets 1000 /
      // 4 = 250 frames.
      h.frames = std::min<std::uint64_t>(size, left) / (2u * static_cast<unsigned>(h.channels));
      h.format = ClipHeader::Format::Wav16;
      return h;
    } else {
      f.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
  }
  error = haveFormat ? "has no data chunk" : "has no format chunk";
  return std::nullopt;
}

std::optional<ClipHeader> readOggHeader(const std::filesystem::path& file, std::string& error) {
  OggVorbis_File vf;
  if (ov_fopen(file.string().c_str(), &vf) != 0) {
    error = "is not an Ogg Vorbis file";
    return std::nullopt;
  }
  ClipHeader h;
  h.format = ClipHeader::Format::Ogg;
  if (const vorbis_info* info = ov_info(&vf, -1)) {
    h.channels = std::min(info->channels, 2);  // a stream of more channels is heard by its first two
    h.sampleRate = static_cast<int>(info->rate);
  }
  // The last page's granule position: the length without decoding a sample.
  const ogg_int64_t total = ov_pcm_total(&vf, -1);
  ov_clear(&vf);
  if (h.channels < 1 || h.sampleRate <= 0) {
    error = "has no audio stream";
    return std::nullopt;
  }
  // The library answers with a negative code when it cannot tell the length; that becomes 0 frames
  // rather than a huge unsigned number.
  h.frames = total > 0 ? static_cast<std::uint64_t>(total) : 0;
  return h;
}

// `out` must arrive sized and zeroed. Samples the file no longer has stay silent, and the false
// result tells the caller about them.
bool decodeWav(const std::filesystem::path& file, const ClipHeader& h, ClipSamples& out) {
  std::ifstream f(file, std::ios::binary);
  if (!f.seekg(static_cast<std::streamoff>(h.dataOffset))) return false;
  std::vector<unsigned char> bytes(out.size() * 2);
  f.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Counts whole samples only, so a lone last byte is ignored.
  const auto got = static_cast<std::size_t>(f.gcount()) / 2;
  for (std::size_t i = 0; i < got; ++i) out[i] = static_cast<std::int16_t>(le16(bytes.data() + 2 * i));
  return got == out.size();
}

// Ogg goes through libvorbisfile: SDL_mixer's decoder needs its own opened device and converts to
// that device's format, while we mix on a device of our own (and on none, headless).
// Read as a stream, front to back: no seeking for the end, so a file cut short still gives what
// it holds.
bool decodeOgg(const std::filesystem::path& file, const ClipHeader& h, ClipSamples& out, bool& opened) {
  OggVorbis_File vf;
  std::FILE* f = std::fopen(file.string().c_str(), "rb");
  opened = f && ov_open_callbacks(f, &vf, nullptr, 0, OV_CALLBACKS_STREAMONLY) == 0;
  if (!opened) {
    if (f) std::fclose(f);  // ov_open_callbacks leaves a file it failed on to its caller
    return false;
  }
  const vorbis_info* info = ov_info(&vf, -1);
  const int channels = info ? info->channels : 0;
  std::size_t at = 0;  // frames written
  bool whole = channels >= 1;
  // Stops at the frame count from the header even if the stream has more, since `out` has no room
  // beyond it.
  while (whole && at < h.frames) {
    float** pcm = nullptr;
    int section = 0;
    const long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n == 0) break;
    if (n < 0) {
      // A hole is a gap in the stream, after which decoding can go on. Other negative results end
      // it, keeping what was written so far.
      if (n == OV_HOLE) continue;
      whole = false;
      break;
    }
    const std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(n), h.frames - at);
    for (std::size_t i = 0; i < take; ++i)
      for (int c = 0; c < h.channels; ++c) {
        // If the stream has fewer channels than the header promised, its last one is repeated: a
        // mono stream fills both sides of a stereo clip.
        const long v = std::lround(pcm[std::min(c, channels - 1)][i] * 32768.f);
        out[(at + i) * static_cast<std::size_t>(h.channels) + static_cast<std::size_t>(c)] =
            static_cast<std::int16_t>(std::clamp(v, -32768l, 32767l));
      }
    at += take;
  }
  // Closes the file as well, through the callbacks given at opening, so there is no fclose on this
  // path.
  ov_clear(&vf);
  return whole && at == h.frames;
}

}  // namespace

std::optional<ClipHeader> readClipHeader(const std::filesystem::path& file, std::string& error) {
  const std::string ext = lowerExtension(file);
  if (ext == ".wav") return readWavHeader(file, error);
  if (ext == ".ogg") return readOggHeader(file, error);
  error = "is neither a WAV nor an Ogg file";
  return std::nullopt;
}

// There are three outcomes: samples and no error, samples with an error when part of the sound is
// missing, or no samples with an error. Callers have to check both.
std::optional<ClipSamples> decodeClip(const std::filesystem::path& file, const ClipHeader& header, std::string& error) {
  if (header.format == ClipHeader::Format::WavOther) {
    error = "must be converted whole";
    return std::nullopt;
  }
  // The zeros matter: whatever a decoder cannot fill is heard as silence.
  ClipSamples samples(static_cast<std::size_t>(header.frames) * static_cast<std::size_t>(header.channels), 0);
  bool whole = false;
  if (header.format == ClipHeader::Format::Wav16) {
    whole = decodeWav(file, header, samples);
  } else {
    bool opened = false;
    whole = decodeOgg(file, header, samples, opened);
    if (!opened) {
      error = "can no longer be read";
      return std::nullopt;
    }
  }
  if (!whole) error = "ends early or is damaged; the rest of it is silence";
  return samples;
}

std::optional<ClipSamples> decodeWholeWav(const std::filesystem::path& file, int& sampleRate, int& channels,
                                          std::string& error) {
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &format, &buffer, &length)) {
    error = std::string("cannot be read: ") + SDL_GetError();
    return std::nullopt;
  }
  channels = std::clamp<int>(format.channels, 1, 2);
  sampleRate = format.freq;
  SDL_AudioCVT cvt;
  // The rate is the same on both sides, so only the sample type and the channel count change. A
  // file of 6 channels is mixed down to 2.
  if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, static_cast<Uint8>(channels),
                        format.freq) < 0) {
    error = std::string("has a format that cannot be converted: ") + SDL_GetError();
    SDL_FreeWAV(buffer);
    return std::nullopt;
  }
  // SDL converts in place, and the data may grow on the way, so the buffer is made len_mult times
  // the input's length.
  std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::copy(buffer, buffer + length, work.begin());
  SDL_FreeWAV(buffer);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    error = std::string("could not be converted: ") + SDL_GetError();
    return std::nullopt;
  }
  // When no conversion was needed SDL_ConvertAudio was not called and len_cvt holds no result, so
  // the loaded length counts.
  const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
  const std::size_t frameSamples = static_cast<std::size_t>(channels);
  // Rounds down to whole frames: 10 bytes of stereo are 5 samples, of which 4 are kept.
  ClipSamples samples(bytes / sizeof(std::int16_t) / frameSamples * frameSamples);
  std::memcpy(samples.data(), work.data(), samples.size() * sizeof(std::int16_t));
  return samples;
}

}  // namespace eng
