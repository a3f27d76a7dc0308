#pragma once
// Reading a small file whole from a folder the player (or anyone) can change: only regular
// files are read, the open never blocks (a named pipe in its place), and the read stops at a
// limit of its own, whatever size the file system reports (/proc files say 0, devices never end).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace eng::io {

enum class ReadFailure {
  None,
  Missing,     ///< nothing at the path (a link to nothing included)
  NotRegular,  ///< a folder, a named pipe, a device or a socket
  Unreadable,  ///< no permission, or the read itself failed (EIO)
  TooLarge,    ///< a regular file holding more than the limit
};

struct FileRead {
  std::vector<std::uint8_t> bytes;
  ReadFailure failure = ReadFailure::None;
  /// When failure is not None, why, said of the file as "it" (the caller names it): "cannot open
  /// it: reason", "it is a folder, not a file", or for TooLarge "it is N bytes" / "it holds more
  /// than N bytes" (the caller says what the file should have been).
  std::string error;
  bool ok() const { return failure == ReadFailure::None; }
};

/// Reads the regular file at `path` (links are followed) when it holds at most `limit` bytes.
FileRead readRegularFile(const std::filesystem::path& path, std::size_t limit);

}  // namespace eng::io
