#pragma once
// Narration is shipped as Ogg Vorbis: speech compresses to about a tenth of its 16-bit size.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qv::tools {

/// The quality the narration is encoded at (Vorbis' scale, -0.1 to 1), the lowest: about
/// 32 kbit/s for espeak-ng's mono speech at 22050 Hz, with nothing audible lost from a
/// synthetic voice, and the nine languages' twenty games within 25 MB.
constexpr float kNarrationQuality = -0.1f;

/// What an Ogg Vorbis file holds.
struct OggInfo {
  int channels = 0;
  int sampleRate = 0;
  std::uint64_t frames = 0;  // sample frames, from the stream's last granule position
};

/// Encodes mono samples (clamped to [-1, 1]) as Ogg Vorbis at `quality`. Written beside the
/// target and renamed, so a failed run never leaves half a file. Empty on success, otherwise
/// what went wrong.
std::string writeOgg(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate,
                     float quality = kNarrationQuality);

/// Reads the headers of an Ogg Vorbis file; nullopt, with the reason in `error`, when it is not one.
std::optional<OggInfo> readOggInfo(const std::filesystem::path& path, std::string& error);

/// Empty when an Ogg clip is in the game's narration format (mono, 22050 or 44100 Hz, not empty).
std::string checkNarrationFormat(const OggInfo& info);

}  // namespace qv::tools
