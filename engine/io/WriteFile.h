#pragma once
// Writing a whole file in place (a screenshot, an export), with every failure reported: a full
// disk or /dev/full is caught at the write or at the close, never left as a short file that
// looks written.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace eng::io {

/// Creates or truncates `path` and writes `bytes` to it; on failure returns false, fills
/// `error`, and removes what was written when the path is a regular file.
bool writeWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace eng::io
