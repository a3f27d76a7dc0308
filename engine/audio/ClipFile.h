#pragma once
// Reading sound files: a header alone (rate, channels, exact length) or the samples, as 16-bit
// interleaved by channel. WAV holding 16-bit PCM and Ogg Vorbis are read by header; any other
// WAV (8-bit, float, compressed) is converted whole by SDL. Safe on any thread: nothing here
// logs or touches shared state, failures come back as text.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

/// The samples of a clip: 16-bit, interleaved by channel.
using ClipSamples = std::vector<std::int16_t>;

struct ClipHeader {
  /// WavOther: a WAV that SDL must convert whole (decodeWholeWav); its `frames` are unknown.
  enum class Format { Wav16, WavOther, Ogg };
  Format format = Format::Wav16;
  int sampleRate = 0;
  int channels = 0;          ///< 1 or 2
  std::uint64_t frames = 0;  ///< sample frames, exact
  std::uint64_t dataOffset = 0;  ///< WAV: where the samples start
};

/// The header of a WAV or an Ogg Vorbis file; none, with the reason in `error`, when the file is
/// neither.
std::optional<ClipHeader> readClipHeader(const std::filesystem::path& file, std::string& error);

/// Decodes the samples a Wav16 or Ogg header announced: exactly `frames × channels` of them. A file that
/// ends early (damaged, or changed since its header was read) is filled up with silence and says
/// so in `error`; none when it cannot be read at all.
std::optional<ClipSamples> decodeClip(const std::filesystem::path& file, const ClipHeader& header, std::string& error);

/// Any WAV SDL reads (8-bit, 32-bit float, ADPCM …), converted to 16-bit at its own rate with at
/// most two channels.
std::optional<ClipSamples> decodeWholeWav(const std::filesystem::path& file, int& sampleRate, int& channels,
                                          std::string& error);

}  // namespace eng
