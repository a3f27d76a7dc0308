#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace eng {
namespace {
bool isAudio(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".wav" || ext == ".ogg";
}
}  // namespace

const std::vector<ClipPtr>& ClipLibrary::loadFolder(std::string_view folder) {
  if (auto it = folders_.find(folder); it != folders_.end()) return it->second;
  std::vector<ClipPtr>& clips = folders_[std::string(folder)];
  const auto dir = resources::find(folder);
  std::error_code ec;
  if (!dir || !std::filesystem::is_directory(*dir, ec)) {
    log::error("Audio: no clip folder '{}' among the resources", folder);
    return clips;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(*dir, ec))
    if (entry.is_regular_file() && isAudio(entry.path())) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files)
    if (ClipPtr clip = AudioClip::load(f)) clips.push_back(std::move(clip));
  std::stable_sort(clips.begin(), clips.end(), [](const ClipPtr& a, const ClipPtr& b) { return a->name() < b->name(); });
  return clips;
}

void ClipLibrary::releaseFolder(std::string_view folder) {
  if (auto it = folders_.find(folder); it != folders_.end()) folders_.erase(it);
}

ClipPtr ClipLibrary::load(std::string_view relative) {
  if (auto it = singles_.find(relative); it != singles_.end()) return it->second;
  const auto file = resources::find(relative);
  if (!file) {
    log::error("Audio: no clip '{}' among the resources", relative);
    return nullptr;
  }
  ClipPtr clip = AudioClip::load(*file);
  if (clip) singles_[std::string(relative)] = clip;
  return clip;
}

void ClipLibrary::releaseAll() {
  folders_.clear();
  singles_.clear();
}

}  // namespace eng
