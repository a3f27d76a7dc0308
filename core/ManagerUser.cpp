/*
 * Keeps the run's one User record in step with its save file: the record is read or created once,
 * changed in memory, and written out whole at each save. saveOff_ is set while loading, when the
 * old file must not be overwritten, and holds until the next load or Reset; unsaved_ follows the
 * outcome of the last write. DataLoad has to come before the other calls, because it replaces
 * UserInfo and sets both flags anew. The file format and the repair of odd values belong to
 * core::profile, while the choice to keep, replace or set aside a file is made here.
 */
#include "core/ManagerUser.h"

#include <fmt/format.h>

#include <cctype>
#include <ctime>
#include <limits>

#include "core/Main.h"
#include "core/ProfileFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Printable.h"

namespace fs = std::filesystem;

namespace {

// A folder named in the settings wins over the platform's default. Nothing is cached, so each
// SavePath() asks the engine again.
fs::path dataFolder() {
  if (!eng::Engine::exists()) {
    eng::log::error("ManagerUser: no engine is running; the profile goes to the current folder");
    return fs::path(".");
  }
  auto& engine = eng::Engine::current();
  const std::string& chosen = engine.settings().dataFolder;
  return fs::path(chosen.empty() ? engine.platform().defaultDataFolder() : chosen);
}

// "UserInfoQuorvalen.damaged-20261223-103212.binary", numbered when that name is taken.
fs::path damagedName(const fs::path& file) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  // stem() drops only the last extension, which puts the stamp between the name and ".binary".
  std::string base = file.stem().string() + ".damaged-" + stamp;
  fs::path candidate = file.parent_path() / (base + file.extension().string());
  std::error_code ec;
  // Renaming onto an existing file would replace it, so a second damaged file in the same second
  // gets "-2", the next "-3". If the check itself fails, exists() answers false and the loop ends.
  for (int n = 2; fs::exists(candidate, ec); ++n)
    candidate = file.parent_path() / (base + "-" + std::to_string(n) + file.extension().string());
  return candidate;
}

// "UserInfoQuorvalen.backup-20261225-093000.binary".
fs::path backupName(const fs::path& file) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  return file.parent_path() / (file.stem().string() + ".backup-" + stamp + file.extension().string());
}

}  // namespace

fs::path ManagerUser::SavePath() { return core::profile::pathIn(dataFolder()); }

// Cuts the locale at its first separator and lower-cases the rest: "ca_ES.UTF-8" becomes "ca" and
// gives "es", "pt-BR" gives "pt". A language not listed, such as "ja", and an empty locale give
// "en".
std::string ManagerUser::LanguageForLocale(std::string_view locale) {
  std::string lang;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    // tolower is undefined for negative values, which a plain char can hold, hence the cast.
    lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (lang == "es" || lang == "ca" || lang == "eu") return "es";
  if (lang == "ru" || lang == "be" || lang == "uk") return "ru";
  for (const char* same : {"fr", "de", "it", "ko", "pt"})
    if (lang == same) return lang;
  return "en";
}

std::string ManagerUser::GetUserLanguage() {
  if (!eng::Engine::exists()) return "en";
  auto& engine = eng::Engine::current();
  const std::string& forced = engine.settings().locale;
  return LanguageForLocale(forced.empty() ? engine.platform().systemLocale() : forced);
}

// Fills only the fields a new profile needs, so UserInfo must already be a default User, as
// DataLoad makes it. The lists become empty rather than null. It saves at once, so whatever
// protects an old file must be done before this call.
void ManagerUser::StartFresh() {
  UserInfo.UnlockedGames.emplace();
  UserInfo.Scores.emplace();
  UserInfo.puzzleLock.emplace(User::PuzzleFlags, false);
  UserInfo.Language = GetUserLanguage();
  DataSave();
}

// Moves the file out of the way so that the new profile's first save cannot destroy it. When the
// rename fails, the damaged file still sits at the save path, and switching saving off for the run
// protects it instead.
void ManagerUser::KeepDamaged(const fs::path& file, const std::string& why) {
  fs::path kept = damagedName(file);
  std::error_code ec;
  fs::rename(file, kept, ec);
  if (ec) {
    saveOff_ = true;
    saveProblem_ = fmt::format("the damaged profile {} could not be moved aside: {}", file.string(), ec.message());
    eng::log::error("Profile {} cannot be read ({}) nor moved aside ({}); starting with a new profile that will not be saved over it",
                    file.string(), eng::io::printable(why), ec.message());
    return;
  }
  eng::log::error("Profile {} cannot be read ({}); kept it as {} and starting with a new profile", file.string(),
                  eng::io::printable(why), kept.filename().string());
}

// A file the game cannot read may hold a child's whole progress: it stays untouched, and
// nothing is saved over it until it can be read again.
void ManagerUser::KeepUnreadable(const fs::path& file, const std::string& why) {
  saveOff_ = true;
  saveProblem_ = fmt::format("the profile {} cannot be read: {}", file.string(), eng::io::printable(why));
  eng::log::error("Profile {} cannot be read ({}); it is left as it is, and this run plays with a new profile that is not saved",
                  file.string(), eng::io::printable(why));
}

// The address of UserInfo serves as the subscriber's key: it is static, so it stays the same for
// the whole run. Unsubscribing first keeps a second DataLoad from leaving two handlers.
void ManagerUser::RetryWhenQuitting() {
  if (!eng::Engine::exists()) return;
  eng::Event<>& quitting = eng::Engine::current().quitting;
  quitting.unsubscribe(static_cast<const void*>(&UserInfo));
  quitting.subscribe(&UserInfo, [] {
    // The flags are read when the game quits, not when the handler is registered, so only a save
    // still owed by then is tried again.
    if (unsaved_ && !saveOff_) DataSave();
  });
}

User& ManagerUser::DataLoad() {
  // The record and the flags start over, so a second load does not inherit a failed save or a
  // switched-off one from the first.
  UserInfo = User{};
  saveOff_ = false;
  unsaved_ = false;
  saveProblem_.clear();
  const fs::path file = SavePath();
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (ec) eng::log::error("Cannot create the folder {}: {}", file.parent_path().string(), ec.message());
  // When the profile is a link, a save replaces the file behind it, so leftovers have to be looked
  // for in that file's folder. An empty result falls back to the profile's own path.
  const fs::path target = eng::io::finalTarget(file);
  // Temporary files left by saves that never finished (beside the file a save replaces); the
  // profile itself is intact.
  const fs::path replaced = target.empty() ? file : target;
  for (const auto& entry : fs::directory_iterator(replaced.parent_path(), ec)) {
    if (!eng::io::isTemporaryOf(replaced, entry.path())) continue;
    std::error_code removeError;
    if (fs::remove(entry.path(), removeError))
      eng::log::info("Removed {}, left by a save that never finished", entry.path().filename().string());
  }

  core::profile::Decoded d = core::profile::readFile(file);
  if (!target.empty() && target != file && (d.user || d.missing)) {
    const fs::path shown = fs::weakly_canonical(target, ec);
    eng::log::info("Profile {} is a link to {}; the profile is read and saved through it", file.string(),
                   (ec ? target : shown).string());
  }
  // Repairs change the record in memory only; this branch does not save, so the file gets them
  // with the next DataSave.
  if (d.user) {
    UserInfo = std::move(*d.user);
    for (const auto& line : core::profile::repair(UserInfo, GetUserLanguage())) eng::log::warn("{}", line);
  } else if (d.missing) {
    StartFresh();
  } else if (d.unreadable) {
    // Must come before StartFresh: its DataSave writes to this same path unless saveOff_ is
    // already set.
    KeepUnreadable(file, d.error);
    StartFresh();
  } else {
    // Also before StartFresh, which would otherwise write the new profile over the damaged one.
    KeepDamaged(file, d.error);
    StartFresh();
  }
  RetryWhenQuitting();
  // Set before the event, so that subscribers of OnDataLoad already find READY true.
  READY = true;
  OnDataLoad();
  return UserInfo;
}

void ManagerUser::DataSave() {
  // Raised before the check below, so subscribers hear of each save even in a run that writes
  // nothing, and what they change in UserInfo is still part of this write.
  OnDataSave();
  if (saveOff_) return;  // said once, when the profile was loaded
  const fs::path file = SavePath();
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  eng::io::AtomicWrite w = core::profile::write(file, UserInfo);
  // Only a durable write counts as saved. One that was written but may not have reached the disk
  // leaves unsaved_ on, and the next save or the quit handler repeats it.
  if (w.durable) {
    if (unsaved_) eng::log::info("Profile saved to {} again", file.string());
    unsaved_ = false;
    saveProblem_.clear();
    return;
  }
  unsaved_ = true;
  saveProblem_ = w.error;
  // Written but not durable has been logged by the writer; the next save writes it again.
  if (!w.written)
    eng::log::error("Profile not saved to {}: {}; the game keeps it and tries again at the next save", file.string(), w.error);
}

bool ManagerUser::CouldNotSave() { return saveOff_ || unsaved_; }

const std::string& ManagerUser::SaveProblem() { return saveProblem_; }

// The flags are locked first, whatever happens to the file. OnDataErase is raised only when a file
// was there and has been deleted; a missing file ends quietly.
void ManagerUser::DataErase() {
  UserInfo.puzzleLock.emplace(User::PuzzleFlags, false);
  const fs::path file = SavePath();
  std::error_code ec;
  if (fs::exists(file.parent_path(), ec) && fs::exists(file, ec)) {
    if (!fs::remove(file, ec) || ec) {
      eng::log::error("Cannot delete the profile {}: {}", file.string(), ec.message());
      return;
    }
    OnDataErase();
  }
}

// The backup comes first, and each failure returns before the record in memory or the save file
// has changed.
bool ManagerUser::EraseProgress() {
  const fs::path file = SavePath();
  std::error_code ec;
  if (!saveOff_ && fs::is_regular_file(file, ec)) {
    const fs::path backup = backupName(file);
    // Read back from the disk rather than taken from UserInfo, so the backup holds what was last
    // saved.
    core::profile::Decoded old = core::profile::readFile(file);
    // The backup is the record as the game reads it, so it is always a profile the game and
    // .NET can open again; a file the game cannot read is never erased.
    if (!old.user) {
      eng::log::error("Progress not erased: the profile {} cannot be read for its backup ({})", file.string(),
                      eng::io::printable(old.error));
      return false;
    }
    std::string error;
    if (!core::profile::writeFile(backup, *old.user, error)) {
      eng::log::error("Progress not erased: its backup {} could not be written: {}", backup.string(), error);
      return false;
    }
    // One backup at most: the older ones go once the new one is on the disk.
    const std::string prefix = file.stem().string() + ".backup-";
    // Only names with the backup prefix and the profile's extension are removed, so the profile
    // itself and files set aside as ".damaged-" stay.
    for (const fs::directory_entry& e : fs::directory_iterator(file.parent_path(), ec)) {
      const std::string name = e.path().filename().string();
      if (e.path() != backup && name.starts_with(prefix) && e.path().extension() == file.extension()) fs::remove(e.path(), ec);
    }
    eng::log::info("Progress erased; the profile as it was is kept as {}", backup.filename().string());
  }
  DataErase();
  // DataErase leaves the win records alone, so they are cleared here; the save after it creates
  // the file again with the fields that were kept.
  if (UserInfo.Scores) UserInfo.Scores->clear();
  DataSave();
  return true;
}

void ManagerUser::ChangeLanguage(const std::string& leng) {
  // The same test that core::profile::repair applies at load: a code it does not know would be
  // replaced at the next start.
  if (!Main::IsLanguage(leng)) {
    eng::log::warn("Not found!");
    return;
  }
  UserInfo.Language = leng;
  DataSave();
  SwapNarrations(leng);
  OnChangeLenguage();
}

// Returns the first match; a record whose level is null matches no name. The pointer leads into
// UserInfo.Scores, so it ends when the list is cleared or the profile is loaded again.
Score* ManagerUser::GetScoreLevel(const std::string& level) {
  if (!UserInfo.Scores) return nullptr;
  for (auto& s : *UserInfo.Scores)
    if (s && s->level == level) return &*s;
  return nullptr;
}

// Keeps the best score and counts the wins. A first win with 30 makes a record of 30 and one win;
// a later win with 20 leaves the score at 30 and raises the counter to 2.
Score* ManagerUser::ScoreLevel(int score, const std::string& level) {
  Score* record = GetScoreLevel(level);
  if (!record) {
    if (!UserInfo.Scores) UserInfo.Scores.emplace();
    record = &UserInfo.Scores->emplace_back(Score(level, score, 1)).value();
  } else {
    if (record->score < score) record->score = score;
    // A counter at the top stays there: one win more must not turn it negative.
    if (record->counter < std::numeric_limits<std::int32_t>::max()) record->counter += 1;
  }
  // Saved before the event, so subscribers react to a win that has already been handed to the
  // file.
  DataSave();
  OnScoreLevel(record);
  return record;
}

bool ManagerUser::AddItem(int id) {
  OnAddItem(id);
  return true;
}

void ManagerUser::PrintUserInfo() {
  for (const auto& line : core::profile::infoLines(UserInfo)) eng::log::info("{}", line);
}

// Works on memory only; the save file stays. The quit handler is removed by the same key
// RetryWhenQuitting used.
void ManagerUser::Reset() {
  UserInfo = User{};
  READY = false;
  saveOff_ = false;
  unsaved_ = false;
  saveProblem_.clear();
  if (eng::Engine::exists()) eng::Engine::current().quitting.unsubscribe(static_cast<const void*>(&UserInfo));
  OnDataSave.clear();
  OnDataLoad.clear();
  OnDataErase.clear();
  OnChangeLenguage.clear();
  OnScoreLevel.clear();
  OnAddItem.clear();
  SwapNarrations.clear();
}
