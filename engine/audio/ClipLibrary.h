#pragma once
// Loads clips from the game's resources and keeps them until released: one clip by path, or
// every clip of a folder at once (a narration set such as "Narrations/es").
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace eng {

class ClipLibrary : public Service {
 public:
  explicit ClipLibrary(Engine&) {}

  /// Every WAV and Ogg clip of a resource folder, sorted by name; loaded once and kept.
  /// A missing folder or a bad file is logged and left out.
  const std::vector<ClipPtr>& loadFolder(std::string_view folder);
  /// Forgets every clip of a folder; sources playing one keep it until they stop.
  void releaseFolder(std::string_view folder);
  /// True while a folder's clips are held.
  bool holds(std::string_view folder) const { return folders_.count(std::string(folder)) > 0; }
  /// One clip by its resource path with extension ("sound/effects/siren.ogg"), kept until releaseAll.
  ClipPtr load(std::string_view relative);
  /// Forgets everything.
  void releaseAll();

 private:
  std::map<std::string, std::vector<ClipPtr>, std::less<>> folders_;
  std::map<std::string, ClipPtr, std::less<>> singles_;
};

}  // namespace eng
