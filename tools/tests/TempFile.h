#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

// A file name in the temporary folder that no other test run, in any build tree, shares.
inline std::filesystem::path tempFile(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("qv_tools_" + std::to_string(getpid()) + "_" + name);
}
