#pragma once
// Loads clips from the game's resources and keeps them until released: one clip by path,
// decoded whole (effects, music), or every clip of a folder (a narration set such as
// "Narrations/es"), opened by their headers only and decoded when played.
//
// A folder can be opened on a worker thread, so nothing waits for it: the main thread takes the
// result in at a fixed point, the Input stage at the start of a frame, and then raises
// folderLoaded. Until then a clip asked for by name is opened alone, at once, and is the very
// clip the folder holds once it is in.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace eng {

class ClipLibrary : public Service {
 public:
  explicit ClipLibrary(Engine& engine);
  ~ClipLibrary() override;

  /// Every WAV and Ogg clip of a resource folder, sorted by name; opened once and kept. Waits for
  /// the folder if it is being opened in the background. A missing folder or a bad file is
  /// logged and left out.
  const std::vector<ClipPtr>& loadFolder(std::string_view folder);
  /// Starts opening a folder's clips on a worker thread (nothing happens when the folder is held
  /// or on its way already). A missing folder is logged at once and arrives empty.
  void loadFolderInBackground(std::string_view folder);
  /// Waits for every folder still being opened and takes them in now.
  void finishLoading();
  /// True while a folder is being opened in the background.
  bool loading(std::string_view folder) const { return jobs_.count(std::string(folder)) > 0; }
  /// The clip of that name in a folder that is held or on its way; none when it has no such clip
  /// (or the folder was never asked for). Logs nothing: the caller says what was missing.
  ClipPtr clipInFolder(std::string_view folder, std::string_view name);
  /// Raised on the main thread with the folder's name once a folder opened in the background is in.
  Event<const std::string&> folderLoaded;

  /// Forgets every clip of a folder, or stops opening it; sources playing one keep it until they stop.
  void releaseFolder(std::string_view folder);
  /// True while a folder's clips are held.
  bool holds(std::string_view folder) const { return folders_.count(std::string(folder)) > 0; }
  /// One clip by its resource path with extension ("sound/effects/siren.ogg"), decoded whole and
  /// kept until releaseAll.
  ClipPtr load(std::string_view relative);
  /// Forgets everything.
  void releaseAll();

 private:
  struct Job;
  void takeInFinished();
  void takeIn(std::unique_ptr<Job> job);

  Engine& engine_;
  std::map<std::string, std::vector<ClipPtr>, std::less<>> folders_;
  std::map<std::string, std::unique_ptr<Job>, std::less<>> jobs_;
  std::map<std::string, ClipPtr, std::less<>> singles_;
};

}  // namespace eng
