#pragma once
// Replacing a file so that a crash at any moment leaves either the old or the new contents:
// the bytes go to a temporary file beside it, are flushed to the disk, and the temporary file is
// renamed over the old one (then the folder itself is flushed, so the rename survives too).
// A path that is a symbolic link is written through it: the link's final target is replaced and
// the link stays a link.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace eng::io {

enum class AtomicStep { Opened, Wrote, Flushed, Renamed };

/// Observes every atomic write, step by step; crash tests end the process from here.
struct AtomicWriteProbe {
  std::size_t chunkBytes = 0;  ///< when non-zero, the data is written this many bytes at a time
  std::function<void(AtomicStep step, std::size_t bytesWritten)> onStep;
  /// When set, stands in for flushing the folder after the rename (tests make it fail).
  std::function<bool(const std::filesystem::path& folder)> flushFolder;
};

/// The probe every atomic write reports to (empty in the game).
AtomicWriteProbe& atomicWriteProbe();

/// True when `candidate` is a temporary file of a write to `path` (one left by a crash).
bool isTemporaryOf(const std::filesystem::path& path, const std::filesystem::path& candidate);

/// The file a write to `path` replaces: `path` itself, or the final target of the symbolic
/// links it names (relative links resolved from their own folder). Empty for a loop of links.
std::filesystem::path finalTarget(const std::filesystem::path& path);

struct AtomicWrite {
  bool written = false;  ///< the file holds the new bytes (otherwise it is as it was)
  bool durable = false;  ///< written, and the rename was flushed with its folder: it survives a power cut
  std::string error;     ///< why not, when either is false
};

/// Replaces `path` (or the target of its links) with `bytes`. A folder that cannot be flushed
/// after the rename leaves the write written but not durable, and says so in the log.
AtomicWrite writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace eng::io
