#pragma once
// A fresh folder that the game reads its assets from (QV_ASSETS) for the life of the object;
// the earlier setting comes back and the folder is deleted at the end.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/game/TempFolder.h"

namespace test {

class TempAssetFolder {
 public:
  /// Makes the folder with `subfolder` inside it (for example "levels/Labyrinth").
  explicit TempAssetFolder(const std::string& subfolder = "") {
    std::filesystem::create_directories(folder_.path() / subfolder);
    if (const char* old = std::getenv("QV_ASSETS")) saved_ = old;
    ::setenv("QV_ASSETS", folder_.path().c_str(), 1);
  }
  ~TempAssetFolder() {
    if (saved_)
      ::setenv("QV_ASSETS", saved_->c_str(), 1);
    else
      ::unsetenv("QV_ASSETS");
  }
  TempAssetFolder(const TempAssetFolder&) = delete;
  TempAssetFolder& operator=(const TempAssetFolder&) = delete;
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  TempFolder folder_;
  std::optional<std::string> saved_;
};

}  // namespace test
