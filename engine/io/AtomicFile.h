#pragma once
// Replacing a file so that a crash at any moment leaves either the old or the new contents:
// the bytes go to a temporary file beside it, are flushed to the disk, and the temporary file is
// renamed over the old one (then the folder itself is flushed, so the rename survives too).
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
};

/// The probe every atomic write reports to (empty in the game).
AtomicWriteProbe& atomicWriteProbe();

/// True when `candidate` is a temporary file of a write to `path` (one left by a crash).
bool isTemporaryOf(const std::filesystem::path& path, const std::filesystem::path& candidate);

/// Replaces `path` with `bytes`; on failure returns false, fills `error` and leaves the old file.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace eng::io
