/*
 * Turns float samples into mono 16-bit PCM WAV files and back, and checks and trims such sound.
 * The put and get helpers fix the byte order as little-endian, as RIFF requires, whatever the
 * machine. writeWav builds the whole file in memory before it touches the disk. readWavSamples
 * relies on readWavInfo, which walks the chunks to find where the samples start and how many there
 * are, then opens the file again to fetch them. Nothing is kept between calls.
 */
#include "tools/audio/Wav.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>

namespace qv::tools {
namespace {

void put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}
void put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
// The top byte is made unsigned before its shift, because a byte of 0x80 or more shifted by 24
// would not fit a signed int.
std::uint32_t get32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t get16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

bool writeWav(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 is 36. One second at
  // 22050 Hz has 44100 data bytes, so 44136 goes here.
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<std::uint32_t>(sampleRate));
  put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
  put16(out, 2);
  put16(out, 16);
  out += "data";
  put32(out, dataBytes);
  for (float s : samples) {
    const float c = std::clamp(s, -1.0f, 1.0f);
    // Full scale maps 1.0 to 32767 and -1.0 to -32767. Without the clamp, 2.0 would give 65534,
    // which in 16 signed bits is -2: a peak turned into near silence.
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
  }
  // Write beside the target and rename, so a failed run never leaves half a file for the next build.
  auto tmp = path;
  tmp += ".part";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f.write(out.data(), static_cast<std::streamsize>(out.size()))) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

std::optional<WavInfo> readWavInfo(const std::filesystem::path& path, std::string& error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    error = "cannot be opened";
    return std::nullopt;
  }
  std::array<unsigned char, 12> riff{};
  if (!f.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
      std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
    error = "is not a RIFF/WAVE file";
    return std::nullopt;
  }
  WavInfo info;
  bool haveFormat = false;
  std::array<unsigned char, 8> chunk{};
  // Unknown chunks are skipped, but the format must come before the data, since frames cannot be
  // counted without the frame size. When the file runs out first, haveFormat decides which message
  // is given.
  while (f.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
    const std::uint32_t size = get32(chunk.data() + 4);
    if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
      std::array<unsigned char, 16> fmt{};
      if (size < 16 || !f.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) break;
      info.format = get16(fmt.data());
      info.channels = get16(fmt.data() + 2);
      info.sampleRate = static_cast<int>(get32(fmt.data() + 4));
      info.bitsPerSample = get16(fmt.data() + 14);
      haveFormat = true;
      // 16 bytes are already read, so only the rest of a longer chunk is skipped, plus the pad
      // byte after an odd size. A size of 18 skips 2 bytes, a size of 16 none.
      f.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
      if (!haveFormat) break;
      const int frameBytes = info.channels * info.bitsPerSample / 8;
      // A header still holding the streaming placeholder says more than the file has; trust the file.
      const auto here = static_cast<std::uint64_t>(f.tellg());
      info.dataOffset = here;
      f.seekg(0, std::ios::end);
      const auto left = static_cast<std::uint64_t>(f.tellg()) - here;
      const auto bytes = std::min<std::uint64_t>(size, left);
      // Only whole frames count: 1001 bytes of mono 16-bit sound give 500. A header with no
      // channels or no bits makes frameBytes 0 and yields no frames instead of a division by zero.
      info.frames = frameBytes > 0 ? static_cast<std::uint32_t>(bytes / static_cast<std::uint64_t>(frameBytes)) : 0;
      return info;
    } else {
      f.seekg(size + (size & 1), std::ios::cur);
    }
  }
  error = haveFormat ? "has no data chunk" : "has no format chunk";
  return std::nullopt;
}

// The first mismatch is the one reported. The messages have no subject, so a caller can put its
// own in front.
std::string checkGameFormat(const WavInfo& info) {
  if (info.format != 1) return "is not PCM";
  if (info.bitsPerSample != 16) return "is not 16-bit";
  if (info.channels != 1) return "is not mono";
  if (info.sampleRate != 22050 && info.sampleRate != 44100) return "is not at 22050 or 44100 Hz";
  if (info.frames == 0) return "holds no sound";
  return {};
}

}  // namespace qv::tools

namespace qv::tools {

std::optional<std::vector<float>> readWavSamples(const std::filesystem::path& path, int& sampleRate,
                                                 std::string& error) {
  const auto info = readWavInfo(path, error);
  if (!info) return std::nullopt;
  if (info->format != 1 || info->bitsPerSample != 16 || info->channels != 1) {
    error = "is not mono 16-bit PCM";
    return std::nullopt;
  }
  std::ifstream f(path, std::ios::binary);
  // frames was already limited to what the file holds, so a header that claims too much cannot
  // inflate this buffer.
  std::string bytes(std::size_t{info->frames} * 2, '\0');
  f.seekg(static_cast<std::streamoff>(info->dataOffset));
  if (!f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    error = "ends inside its data";
    return std::nullopt;
  }
  std::vector<float> samples(info->frames);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  for (std::uint32_t i = 0; i < info->frames; ++i)
    samples[i] = static_cast<float>(static_cast<std::int16_t>(get16(p + 2 * i))) / 32768.0f;
  sampleRate = info->sampleRate;
  return samples;
}

std::vector<float> trimSilence(const std::vector<float>& samples, int sampleRate, float threshold) {
  // The range is half-open and shrinks from both ends; sound that is empty or quiet throughout
  // leaves first equal to last.
  std::size_t first = 0, last = samples.size();
  while (first < last && std::abs(samples[first]) < threshold) ++first;
  while (last > first && std::abs(samples[last - 1]) < threshold) --last;
  if (first == last) return {};
  const auto lead = static_cast<std::size_t>(sampleRate * 0.05);
  const auto tail = static_cast<std::size_t>(sampleRate * 0.15);
  // At 22050 Hz lead is 1102 samples and tail 3307. With first at 500 the unsigned subtraction
  // would wrap, so the cut starts at 0 instead.
  first = first > lead ? first - lead : 0;
  last = std::min(samples.size(), last + tail);
  return {samples.begin() + static_cast<std::ptrdiff_t>(first), samples.begin() + static_cast<std::ptrdiff_t>(last)};
}

}  // namespace qv::tools
