#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <stop_token>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace eng {

/// A folder being opened by a worker thread. The worker writes only `clips`, `errors` and then
/// `done`; everything else belongs to the main thread.
struct ClipLibrary::Job {
  std::string folder;
  std::filesystem::path dir;
  std::vector<ClipPtr> clips;
  std::vector<std::string> errors;
  std::atomic<bool> done{false};
  std::map<std::string, ClipPtr, std::less<>> early;  // clips asked for by name before the folder was in
  std::jthread worker;  // last: joined before the rest goes
};

namespace {

bool isAudio(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".wav" || ext == ".ogg";
}

/// A clip name names a file of the folder itself: letters, digits and _ - & ' only.
bool isClipName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-' || c == '&' || c == '\'';
  });
}

/// Opens every clip of `dir` by its header, sorted by name (for one name, the Ogg file before the
/// WAV); safe on any thread. Stops early when asked to.
void openFolder(const std::filesystem::path& dir, std::vector<ClipPtr>& clips, std::vector<std::string>& errors,
                const std::stop_token& stop = {}) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.is_regular_file(ec) && isAudio(entry.path())) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    if (stop.stop_requested()) return;
    std::string error;
    if (ClipPtr clip = AudioClip::open(f, error)) clips.push_back(std::move(clip));
    else errors.push_back("Audio: the clip " + f.string() + " " + error);
  }
  std::stable_sort(clips.begin(), clips.end(), [](const ClipPtr& a, const ClipPtr& b) { return a->name() < b->name(); });
}

/// The folder on disk, or none (logged) when the resources have no such folder.
std::optional<std::filesystem::path> folderOnDisk(std::string_view folder) {
  const auto dir = resources::find(folder);
  std::error_code ec;
  if (!dir || !std::filesystem::is_directory(*dir, ec)) {
    log::error("Audio: no clip folder '{}' among the resources", folder);
    return std::nullopt;
  }
  return dir;
}

/// The first clip of that name in a list sorted by name.
ClipPtr byName(const std::vector<ClipPtr>& clips, std::string_view name) {
  auto it = std::lower_bound(clips.begin(), clips.end(), name, [](const ClipPtr& c, std::string_view n) { return c->name() < n; });
  return it != clips.end() && (*it)->name() == name ? *it : nullptr;
}

}  // namespace

ClipLibrary::ClipLibrary(Engine& engine) : engine_(engine) {
  engine.stage(Stage::Input).subscribe(this, [this] { takeInFinished(); });
}

ClipLibrary::~ClipLibrary() {
  engine_.stage(Stage::Input).unsubscribe(this);
  for (auto& [name, job] : jobs_) job->worker.request_stop();
  jobs_.clear();  // joins the workers
}

const std::vector<ClipPtr>& ClipLibrary::loadFolder(std::string_view folder) {
  if (auto it = folders_.find(folder); it != folders_.end()) return it->second;
  if (auto it = jobs_.find(folder); it != jobs_.end()) {
    std::unique_ptr<Job> job = std::move(it->second);
    jobs_.erase(it);
    takeIn(std::move(job));
    return folders_[std::string(folder)];
  }
  std::vector<ClipPtr>& clips = folders_[std::string(folder)];
  if (const auto dir = folderOnDisk(folder)) {
    std::vector<std::string> errors;
    openFolder(*dir, clips, errors);
    for (const auto& e : errors) log::error("{}", e);
  }
  return clips;
}

void ClipLibrary::loadFolderInBackground(std::string_view folder) {
  if (holds(folder) || loading(folder)) return;
  auto job = std::make_unique<Job>();
  job->folder = std::string(folder);
  if (const auto dir = folderOnDisk(folder)) {
    job->dir = *dir;
    Job& j = *job;
    j.worker = std::jthread([&j](std::stop_token stop) {
      openFolder(j.dir, j.clips, j.errors, stop);
      j.done.store(true, std::memory_order_release);
    });
  } else {
    job->done.store(true);  // arrives empty at the next frame, as any other folder
  }
  jobs_.emplace(job->folder, std::move(job));
}

void ClipLibrary::takeInFinished() {
  std::vector<std::unique_ptr<Job>> finished;
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (it->second->done.load(std::memory_order_acquire)) {
      finished.push_back(std::move(it->second));
      it = jobs_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& job : finished) takeIn(std::move(job));
}

void ClipLibrary::finishLoading() {
  std::vector<std::unique_ptr<Job>> all;
  for (auto& [name, job] : jobs_) all.push_back(std::move(job));
  jobs_.clear();
  for (auto& job : all) takeIn(std::move(job));
}

void ClipLibrary::takeIn(std::unique_ptr<Job> job) {
  if (job->worker.joinable()) job->worker.join();
  for (const auto& e : job->errors) log::error("{}", e);
  // A clip already handed out by name stays the one the folder holds.
  for (ClipPtr& clip : job->clips)
    if (auto early = job->early.extract(clip->name())) clip = std::move(early.mapped());
  const std::string folder = job->folder;
  folders_[folder] = std::move(job->clips);
  folderLoaded(folder);
}

ClipPtr ClipLibrary::clipInFolder(std::string_view folder, std::string_view name) {
  if (auto it = folders_.find(folder); it != folders_.end()) return byName(it->second, name);
  auto it = jobs_.find(folder);
  if (it == jobs_.end() || !isClipName(name)) return nullptr;
  Job& job = *it->second;
  if (auto e = job.early.find(name); e != job.early.end()) return e->second;
  if (job.dir.empty()) return nullptr;
  // Asked for before the folder is in: that one clip is opened now, by its header only.
  for (const char* ext : {".ogg", ".wav"}) {
    const auto file = job.dir / (std::string(name) + ext);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    std::string error;
    ClipPtr clip = AudioClip::open(file, error);
    if (!clip) {
      log::error("Audio: the clip {} {}", file.string(), error);
      return nullptr;
    }
    job.early.emplace(std::string(name), clip);
    return clip;
  }
  return nullptr;
}

void ClipLibrary::releaseFolder(std::string_view folder) {
  if (auto it = folders_.find(folder); it != folders_.end()) folders_.erase(it);
  if (auto it = jobs_.find(folder); it != jobs_.end()) {
    it->second->worker.request_stop();
    jobs_.erase(it);  // joins the worker, which stops at its next file
  }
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
  for (auto& [name, job] : jobs_) job->worker.request_stop();
  jobs_.clear();
  folders_.clear();
  singles_.clear();
}

}  // namespace eng
